#pragma once
// Rotates the conversation id of an interactable on the same object, so repeated talks give
// different lines.

#include <string>
#include <vector>

#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "engine/object/component.h"

namespace fennow::Interaction {
class DialogueObject;
class DescriptionObject;
class MultiTargetDialogue;
}  // namespace fennow::Interaction

namespace fennow::Dialogue {

class DialogueCycler : public engine::Component {
 public:
  bool Enabled = true;
  bool StartRandom = false;
  std::vector<std::string> dialogueIds;
  int currentIndex = 0;

  void Awake() override;
  void Start() override;

  void CycleId();
  void ChangeIds(const std::vector<std::string>& newIds) { dialogueIds = newIds; }

 private:
  engine::Routine startRandom();
  engine::Ref<Interaction::DialogueObject> dialogueObject;
  engine::Ref<Interaction::DescriptionObject> descriptionObject;
  engine::Ref<Interaction::MultiTargetDialogue> multiTargetDialogue;
};

}  // namespace fennow::Dialogue
