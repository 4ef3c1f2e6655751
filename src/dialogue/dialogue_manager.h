#pragma once
// The scene's dialogue manager: runs one conversation at a time, sentence by sentence, in one of
// its two bubbles. Text sentences are typed and wait for Confirm; animation, flag and sfx
// sentences run and move on at once; object sentences show a dialogue object (a child of this
// object) and wait for it; goto changes the scene.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "src/dialogue/dialogue_wrapper.h"
#include "src/dialogue/sentence.h"

namespace fennow::Audio {
class AudioSourceHandler;
}

namespace fennow::Dialogue {

class DialogueBubble;

class DialogueManager : public engine::Component {
 public:
  using EndEvent = std::function<void()>;

  // Scene fields.
  engine::Ref<DialogueBubble> dialogueBubble;
  engine::Ref<DialogueBubble> descriptionBubble;
  std::string descriptionFileName;

  static DialogueManager* Instance() { return instance; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // A character's conversation in the speech bubble. target: the speaking character (its
  // animator and sound effects serve "animation" and "sfx"); name: its key in the NPC file, or
  // empty for no name box; printDelay <= 0: the default delay. dialogueId only names the
  // conversation in reports.
  void StartDialogue(std::vector<Sentence> dialogue, float printDelay, engine::Vec3 bubbleWorldPosition,
                     EndEvent endEvent, engine::GameObject* target, std::string name,
                     const std::string& dialogueId = "");
  // An object's description from the scene's description file, in the description bubble.
  void StartDescription(const std::string& descriptionID, engine::Vec3 bubbleWorldPosition, EndEvent endEvent);

  // The same as pressing Confirm.
  void AdvanceDialogue();
  void FinishDialogue();
  // After two frames, suspends (or resumes) advancing.
  void LockInput(bool shouldLock);
  void ReleaseObjectLock() { objectIsLocking = false; }

  // State, for dialogue objects, tests and reports.
  bool IsInDialogue() const { return isInDialogue; }
  // A conversation is on screen: from its start until its bubble has closed.
  bool IsOpen() const { return open; }
  bool ObjectIsLocking() const { return objectIsLocking; }
  bool InputLocked() const { return inputLock; }
  const std::string& ShownObject() const { return shownObject; }
  int CurrentDialogueIndex() const { return currentDialogueIndex; }
  const std::vector<Sentence>& CurrentDialogue() const { return currentDialogue; }
  DialogueBubble* CurrentBubble() const { return currentBubble.Get(); }
  engine::GameObject* CurrentSpeaker() const { return currentSpeaker.Get(); }
  const std::string& CurrentDialogueId() const { return currentDialogueId; }
  // The name in the name box, else the speaking object's name; empty for descriptions.
  std::string CurrentSpeakerName() const;
  const DialogueWrapper& NpcNames() const { return npcNames; }
  const DialogueWrapper& Descriptions() const { return descriptions; }

 private:
  void initialise(float printDelay, const std::string& name);
  void advance();
  // Runs the sentence at currentDialogueIndex. Throws for a sentence that cannot run.
  void executeSentence();
  void playSound(const std::string& name);
  engine::Routine startUp();
  engine::Routine waitForFadeIn(engine::TweenHandle fade, std::uint64_t generation);
  engine::Routine finishDialogue(std::uint64_t generation);
  engine::Routine lockInput(bool shouldLock);

  static inline DialogueManager* instance = nullptr;

  DialogueWrapper npcNames;
  DialogueWrapper descriptions;
  engine::Ref<DialogueBubble> currentBubble;
  std::vector<Sentence> currentDialogue;
  EndEvent onDialogueEndEvent;
  engine::Ref<engine::GameObject> currentSpeaker;
  int currentDialogueIndex = 0;
  bool isInDialogue = false;
  bool inputLock = false;
  bool objectIsLocking = false;
  std::string shownObject;
  engine::Ref<Audio::AudioSourceHandler> audioSourceHandler;

  std::string currentDialogueId;
  std::string currentName;
  bool open = false;
  bool finishing = false;
  // A "fennow book" sentence has put the hero in his reading pose and none has ended it yet.
  bool heroReading = false;
  std::uint64_t dialogueGeneration = 0;
};

}  // namespace fennow::Dialogue
