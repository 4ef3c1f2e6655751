#include "engine/scene/registry.h"
#include "src/game.h"
#include "src/story/events/change_id_on_flag.h"
#include "src/story/events/enable_game_object_on_flag.h"
#include "src/story/events/post_minigame_dialogue.h"
#include "src/story/events/set_location_visited.h"

namespace fennow {

void RegisterStoryTypes() {
  using namespace Events;
  engine::ComponentRegistry& reg = engine::Registry();

  reg.Type<EnableGameObjectOnFlag>("EnableGameObjectOnFlag")
      .Field("flagName", &EnableGameObjectOnFlag::flagName)
      .Field("defaultObject", &EnableGameObjectOnFlag::defaultObject)
      .Field("newObject", &EnableGameObjectOnFlag::newObject)
      .Method("toggleObjects", &EnableGameObjectOnFlag::toggleObjects);
  reg.Type<EastForest::ChangeIdOnFlag>("ChangeIdOnFlag")
      .Field("flagName", &EastForest::ChangeIdOnFlag::flagName)
      .Field("newId", &EastForest::ChangeIdOnFlag::newId)
      .Method("ChangeId", &EastForest::ChangeIdOnFlag::ChangeId);
  reg.Type<PostMinigameDialogue>("PostMinigameDialogue")
      .Field("minigameCompleteFlag", &PostMinigameDialogue::minigameCompleteFlag)
      .Field("postMinigameCompleteFlag", &PostMinigameDialogue::postMinigameCompleteFlag)
      .Field("postMinigameDialogueId", &PostMinigameDialogue::postMinigameDialogueId)
      .Field("setDialogueCycleAfterDialogue", &PostMinigameDialogue::setDialogueCycleAfterDialogue)
      .Method("setDialogueCycling", &PostMinigameDialogue::setDialogueCycling);
  reg.Type<SetLocationVisited>("SetLocationVisited").Field("locationName", &SetLocationVisited::locationName);
}

}  // namespace fennow
