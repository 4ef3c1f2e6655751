#pragma once
// A conversation of several characters: each step names a character and one of its dialogue
// ids; when one character's part ends (and its bubble has closed) the next one speaks.

#include <string>
#include <vector>

#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "src/world/interaction/interactable.h"

namespace fennow::Player {
class PlayerWalkTo;
}

namespace fennow::Interaction {

class DialogueObject;

struct MultiTargetDialogueSentence {
  std::string DialogueId;
  engine::Ref<DialogueObject> Target;
};

struct MultiTargetDialogueDictionary {
  std::string Name;
  std::vector<MultiTargetDialogueSentence> sentences;
};

class MultiTargetDialogue : public Interactable {
 public:
  // Scene fields.
  std::string dialogueId;
  std::vector<engine::Ref<DialogueObject>> targetList;
  std::vector<MultiTargetDialogueDictionary> dialogues;

  void SetId(const std::string& newId) { dialogueId = newId; }
  void onInteraction() override;
  void StartDialogueWithID(const std::string& targetID);

  int CurrentSentence() const { return currentSentence; }
  bool IsRunning() const { return running; }

 protected:
  void onStart() override;

 private:
  const MultiTargetDialogueDictionary* find(const std::string& id) const;
  engine::Routine conversation(const MultiTargetDialogueDictionary* entry);
  engine::Routine nextSpeaker();
  engine::Routine refuse();

  int currentSentence = 0;
  engine::Ref<Player::PlayerWalkTo> playerWalkTo;
  std::vector<MultiTargetDialogueSentence> currentDialogue;
  bool running = false;
};

}  // namespace fennow::Interaction
