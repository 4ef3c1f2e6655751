#pragma once
// A character the hero talks to: Confirm walks the hero to his spot beside the character, then
// the conversation DialogueID of the character's file runs in the speech bubble.

#include <string>

#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "src/dialogue/dialogue_wrapper.h"
#include "src/world/interaction/interactable.h"

namespace engine {
class Animator;
}
namespace fennow::Player {
class PlayerWalkTo;
}

namespace fennow::Interaction {

class DialogueObject : public Interactable {
 public:
  // Scene fields.
  std::string DialogueID;
  bool showName = false;
  std::string fileName;
  std::string idleAnimationTrigger;
  std::string talkAnimationTrigger;
  engine::Ref<engine::GameObject> bubbleAnchorPoint;
  float textSpeedMultiplier = 1;
  bool isFriend = false;

  engine::SceneEvent& ThisInteractionStart() { return OnInteractionStart; }
  engine::SceneEvent& ThisInteractionEnd() { return OnInteractionEnd; }

  void onInteraction() override;
  // Runs targetID at once (no Confirm) and keeps it as this character's id.
  void StartDialogueWithID(const std::string& targetID);

  const Dialogue::DialogueWrapper& Dialogue() const { return dialogue; }

 protected:
  void onStart() override;

 private:
  engine::Routine conversation();

  Dialogue::DialogueWrapper dialogue;
  engine::Ref<engine::Animator> animator;
  engine::Ref<Player::PlayerWalkTo> walkTo;
};

}  // namespace fennow::Interaction
