#pragma once
// Stand-ins for the conversation components the story events reach through the registry, and a
// hero-scene fixture that registers them and adds them under their registered names.

#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/registry.h"
#include "tests/game/world/hero_fixture.h"

namespace gametest {

// Registered under names with the same endings and fields as the real ones.
struct ProbeDescription : engine::Component {
  std::string id;
};
struct ProbeDialogue : engine::Component {
  std::string DialogueID;
  std::vector<std::string> started;
  void StartDialogueWithID(std::string dialogueId) { started.push_back(dialogueId); }
};
struct ProbeMulti : engine::Component {
  std::string dialogueId;
};
struct ProbeCycler : engine::Component {
  bool Enabled = false;
  int cycles = 0;
  void CycleId() { ++cycles; }
};

class EventProbeTest : public HeroTest {
 protected:
  EventProbeTest() {
    static bool registered = false;
    if (!registered) {
      registered = true;
      auto& reg = engine::Registry();
      reg.Type<ProbeDescription>("EventProbe.DescriptionObject").Field("id", &ProbeDescription::id);
      reg.Type<ProbeDialogue>("EventProbe.DialogueObject")
          .Field("DialogueID", &ProbeDialogue::DialogueID)
          .Method("StartDialogueWithID", &ProbeDialogue::StartDialogueWithID);
      reg.Type<ProbeMulti>("EventProbe.MultiTargetDialogue").Field("dialogueId", &ProbeMulti::dialogueId);
      reg.Type<ProbeCycler>("EventProbe.DialogueCycler")
          .Field("Enabled", &ProbeCycler::Enabled)
          .Method("CycleId", &ProbeCycler::CycleId);
    }
  }
  template <typename T>
  T* Add(engine::GameObject* go) {
    auto* c = go->AddComponent<T>();
    // Give the probe the registered name the lookups read.
    if (const engine::TypeInfo* info = engine::Registry().Find(std::type_index(typeid(T))))
      engine::SetComponentTypeName(*c, &info->name());
    return c;
  }
};

}  // namespace gametest
