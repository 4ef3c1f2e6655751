/*
 * Declares the component that pairs story flags with achievement titles and holds the one
 * subscription through which it hears of flag changes.
 */
#pragma once
// Achievements: watches the story flags and reports each achievement as it is reached.

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace fennow::GameManagement {

namespace SaveSystem {
class SaveManager;
}

class Achievements : public engine::Component {
 public:
  // Flag name to the title that is logged. A flag missing here is ignored, while "mint" at 1
  // reports "A Fresh Drink".
  const std::map<std::string, std::string> flagToAchievements{
      {"hasBook", "The Tea Encyclopedia"},
      {"mint", "A Fresh Drink"},
      {"rooibos", "Light The Way"},
      {"hibiscus", "Pink Composition"},
      {"chamomile", "Nice Windy Day"},
      {"lemon_verbena", "The Welcoming Forest"},
      {"dream_tea", "Is this just fantasy?"},
      {"jasmine", "Carpet Tamer"},
      {"honey", "A Puzzling Letter"},
      {"basics_a", "The Cart In The Field"},
      {"ginger", "Miss you, Grandma"},
      {"postHadPicnic", "Sailing in the Pond"},
      {"postTalkedToGirlfriends", "A Pause Under Kites"},
  };

  void Start() override;
  void OnDestroy() override;

 private:
  void OnFlagChanged(const std::string& flag);
  // Set together with listener in Start, and empty when no save manager was found, so OnDestroy
  // then skips the unsubscribe.
  engine::Ref<SaveSystem::SaveManager> saveManager;
  engine::ListenerId listener = 0;
};

}  // namespace fennow::GameManagement
