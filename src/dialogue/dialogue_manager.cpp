/*
 * Drives a conversation from its opening to the closing of its bubble. StartDialogue and
 * StartDescription fill the current state and meet in initialise; each Confirm then goes through
 * AdvanceDialogue to advance, which moves the index and has executeSentence run the step, until
 * the index passes the end and FinishDialogue closes up. Steps that don't wait call advance again
 * themselves. Routines outlive the call that starts them, so those tied to a conversation keep its
 * dialogueGeneration and do nothing more to the shared state once a newer one has begun.
 */
#include "src/dialogue/dialogue_manager.h"

#include <charconv>
#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "src/core/audio_source_handler.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"
#include "src/core/local_manager.h"
#include "src/core/save_manager.h"
#include "src/core/scene_transition_manager.h"
#include "src/core/settings.h"
#include "src/dialogue/dialogue_bubble.h"
#include "src/dialogue/dialogue_loader.h"
#include "src/dialogue/dialogue_object.h"
#include "src/dialogue/sentence_type.h"
#include "src/world/interaction/interaction_manager.h"
#include "src/world/player/player_controller.h"

namespace fennow::Dialogue {
namespace {

using GameManagement::GameManager;

// Falls back to 0.03 when there is no game manager or it has no settings.
float DefaultDelay() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->Settings ? gm->Settings->DefaultCharacterDelay() : 0.03f;
}

// A step that cannot run: the conversation keeps its place and goes on with the next Confirm.
struct SentenceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

engine::Animator* HeroAnimator() {
  Player::PlayerController* player = Player::PlayerController::Instance();
  return player ? player->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void DialogueManager::Awake() {
  // The first manager stays; a later one removes its whole game object, not just this component.
  if (instance && instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
}

void DialogueManager::OnDestroy() {
  // A duplicate destroyed by Awake must not clear the pointer to the manager that stayed.
  if (instance == this) instance = nullptr;
}

void DialogueManager::Start() { StartRoutine(startUp()); }

engine::Routine DialogueManager::startUp() {
  if (!descriptionFileName.empty())
    descriptions = DialogueLoader::LoadDialogue(TextType::Interaction, descriptionFileName);
  else engine::Log::Warning("No scene name set. Description dialogue object will remain empty...");
  npcNames = DialogueLoader::LoadDialogue(TextType::Interaction, "NPC");
  audioSourceHandler = gameObject()->GetComponent<Audio::AudioSourceHandler>();

  // Both bubbles wake once before their first use.
  DialogueBubble* speech = dialogueBubble.Get();
  DialogueBubble* desc = descriptionBubble.Get();
  engine::GameObject* speechGo = speech ? speech->gameObject() : nullptr;
  engine::GameObject* descGo = desc ? desc->gameObject() : nullptr;
  if (speechGo) speechGo->SetActive(true);
  if (descGo) descGo->SetActive(true);
  // The raw pointers may not survive the wait below, so the objects are reached through Refs
  // afterwards.
  engine::Ref<engine::GameObject> speechRef(speechGo), descRef(descGo);
  std::uint64_t generation = dialogueGeneration;
  co_await engine::EndOfFrame();
  // A conversation that started in this first frame keeps its bubble.
  if (generation != dialogueGeneration) co_return;
  if (engine::GameObject* go = speechRef.Get()) go->SetActive(false);
  if (engine::GameObject* go = descRef.Get()) go->SetActive(false);
}

void DialogueManager::StartDialogue(std::vector<Sentence> dialogue, float printDelay, engine::Vec3 bubbleWorldPosition,
                                    EndEvent endEvent, engine::GameObject* target, std::string name,
                                    const std::string& dialogueId) {
  currentBubble = dialogueBubble;
  currentDialogue = std::move(dialogue);
  if (DialogueBubble* b = currentBubble.Get()) {
    b->transform()->SetPosition(bubbleWorldPosition);
    b->speaker = target;
  }
  onDialogueEndEvent = std::move(endEvent);
  currentSpeaker = target;
  currentDialogueId = dialogueId;
  if (!name.empty()) {
    // name comes in as a key; the first sentence stored under it in the NPC file is the name to
    // show.
    std::vector<Sentence> entry = npcNames.GetDialogueByID(name);
    name = entry.empty() ? std::string() : entry.front().content;
  }
  initialise(printDelay, name);
}

void DialogueManager::StartDescription(const std::string& descriptionID, engine::Vec3 bubbleWorldPosition,
                                       EndEvent endEvent) {
  currentDialogue = descriptions.GetDialogueByID(descriptionID);
  currentBubble = descriptionBubble;
  if (DialogueBubble* b = currentBubble.Get()) {
    b->transform()->SetPosition(bubbleWorldPosition);
    b->speaker = nullptr;
  }
  onDialogueEndEvent = std::move(endEvent);
  currentSpeaker = nullptr;
  currentDialogueId = descriptionID;
  // A delay of -1 makes initialise use the default, and the empty name means no name box.
  initialise(-1, "");
}

// Expects the caller to have set the bubble, sentences, speaker, id and end event already. It
// leaves inputLock and heroReading alone, so both carry over into a conversation that replaces
// another.
void DialogueManager::initialise(float printDelay, const std::string& name) {
  if (printDelay <= 0) printDelay = DefaultDelay();
  currentDialogueIndex = 0;
  currentName = name;
  // Makes the routines of an earlier conversation stale: their generation no longer matches after
  // their waits.
  ++dialogueGeneration;
  open = true;
  finishing = false;
  // Stays false until waitForFadeIn has seen the bubble appear, so Confirm does nothing during the
  // fade.
  isInDialogue = false;
  objectIsLocking = false;
  shownObject.clear();

  DialogueBubble* bubble = currentBubble.Get();
  if (currentDialogue.empty()) {
    // A conversation without sentences has nothing to show; it still ends the normal way.
    engine::Log::Error("[DialogueManager] The conversation '" + currentDialogueId + "' has no sentences.");
    // Keeps front() below valid; the first Confirm after typing then moves the index from 0 to 1
    // and ends the conversation.
    currentDialogue.emplace_back("");
  }
  engine::TweenHandle fade;
  // Sentence 0 is shown here and never passes through executeSentence, so its type isn't looked
  // at: a conversation has to open with text.
  if (bubble) fade = bubble->BeginDialogue(currentDialogue.front().content, printDelay, name);
  else engine::Log::Error("[DialogueManager] No bubble is set for this conversation.");

  if (Player::PlayerController* player = Player::PlayerController::Instance()) player->movementEnabled = false;
  StartRoutine(waitForFadeIn(fade, dialogueGeneration));
  playSound("BubbleAppears");
}

engine::Routine DialogueManager::waitForFadeIn(engine::TweenHandle fade, std::uint64_t generation) {
  co_await fade;
  // A fade belonging to a replaced conversation must not open the new one to Confirm early.
  if (generation == dialogueGeneration) isInDialogue = true;
}

void DialogueManager::Update() {
  // These gates apply to the button only. AdvanceDialogue doesn't test them, which lets a dialogue
  // object advance the conversation while its own lock is on.
  if (!isInDialogue || objectIsLocking || inputLock) return;
  GameManager* gm = GameManager::Instance();
  GameManagement::InputManager* input = gm ? gm->InputManager : nullptr;
  if (input && input->GetButtonDown(GameManagement::InputAction::Confirm)) AdvanceDialogue();
}

void DialogueManager::AdvanceDialogue() {
  try {
    advance();
  } catch (const std::exception& e) {
    // The step is lost (the index has already moved on); the next Confirm goes on from here.
    engine::Log::Error(std::string("[DialogueManager] ") + e.what());
  }
}

void DialogueManager::advance() {
  DialogueBubble* bubble = currentBubble.Get();
  // A Confirm during typing only cuts the typing short; the index stays, and it takes another
  // Confirm to go on.
  if (bubble && bubble->IsTyping()) {
    bubble->SkipDialogue();
    return;
  }
  if (!shownObject.empty()) {
    // The name is cleared before HideObject runs, so an advance made from inside it can't hide the
    // object twice.
    std::string name = std::exchange(shownObject, std::string());
    engine::Transform* child = gameObject()->transform()->Find(name);
    if (DialogueObject* object = child ? child->gameObject()->GetComponent<DialogueObject>() : nullptr)
      object->HideObject();
  }
  // Moves before the step runs, so a step that throws is not tried again. With three sentences,
  // the advance from index 2 gives 3, which equals the size and finishes.
  ++currentDialogueIndex;
  if (currentDialogueIndex >= static_cast<int>(currentDialogue.size())) {
    FinishDialogue();
    return;
  }
  executeSentence();
  // Not reached when the step throws or the conversation has ended.
  playSound("Continue");
}

void DialogueManager::executeSentence() {
  // A copy, because a step can lead to the end event or a dialogue object starting another
  // conversation, which replaces currentDialogue while type and content are still in use.
  const Sentence sentence = currentDialogue[static_cast<std::size_t>(currentDialogueIndex)];
  const std::string& type = sentence.type;
  const std::string& content = sentence.content;
  if (type == SentenceType::Text) {
    if (DialogueBubble* bubble = currentBubble.Get()) bubble->TypeDialogue(content);
  } else if (type == SentenceType::Animation) {
    engine::GameObject* speaker = currentSpeaker.Get();
    engine::Animator* animator = speaker ? speaker->GetComponent<engine::Animator>() : nullptr;
    if (!animator) throw SentenceError("The animation sentence '" + content + "' has no speaker with an animator.");
    animator->SetTrigger(content);
    // Runs the next sentence within the same Confirm: from text at index 0, followed by animation,
    // flag and text, one press goes through 1 and 2 and stops at 3.
    advance();
  } else if (type == SentenceType::Object) {
    engine::Transform* child = gameObject()->transform()->Find(content);
    DialogueObject* object = child ? child->gameObject()->GetComponent<DialogueObject>() : nullptr;
    // Lock only for an object that can release the lock again.
    if (!object) throw SentenceError("The object sentence names no dialogue object: '" + content + "'.");
    // Set before the call, so an object that releases the lock right inside onInvoke isn't locked
    // again afterwards.
    objectIsLocking = true;
    object->InvokeObject();
    // Named after the call: an object that advances the conversation itself (the book icon)
    // must not be hidden by that advance.
    shownObject = content;
  } else if (type == SentenceType::Flag) {
    std::string value = sentence.GetParameterValue("value");
    int parsed = 0;
    // The number must fill the whole value: "12" and "-1" pass, while "12a", "+3", " 3" and
    // anything too large for int are refused.
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size())
      throw SentenceError("The flag sentence '" + content + "' has no whole-number value: '" + value + "'.");
    GameManager* gm = GameManager::Instance();
    GameManagement::SaveSystem::SaveManager* save = gm ? gm->SaveManager : nullptr;
    if (!save) throw SentenceError("No SaveManager to set the flag '" + content + "'.");
    // A flag unknown to the save is passed over without a report, and the conversation goes on.
    if (save->FlagExists(content)) save->SetFlag(content, parsed, true);
    advance();
  } else if (type == SentenceType::GoTo) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->SceneTransition) throw SentenceError("No SceneTransitionManager to go to '" + content + "'.");
    // Holds Confirm off while the scene changes; nothing in this branch releases it.
    objectIsLocking = true;
    gm->SceneTransition->TransitionToScene(content);
  } else if (type == SentenceType::FennowEvent) {
    if (content == "book") {
      if (engine::Animator* hero = HeroAnimator()) hero->SetTrigger("book");
      // The same trigger opens and closes the book pose; what a conversation leaves open is
      // closed when it ends.
      heroReading = !heroReading;
      advance();
    }
  } else if (type == SentenceType::SFX) {
    // Plays through the speaker's own sound handler, not the manager's, which serves the bubble
    // sounds.
    engine::GameObject* speaker = currentSpeaker.Get();
    auto* handler = speaker ? speaker->GetComponent<Audio::AudioSourceHandler>() : nullptr;
    if (!handler) throw SentenceError("The sfx sentence '" + content + "' has no speaker with sound effects.");
    handler->PlayAudioByName(content);
    advance();
  } else {
    engine::Log::Error("DialogueManager has encountered an invalid sentence type: " + type + " Skipping...");
    advance();
  }
}

void DialogueManager::FinishDialogue() {
  // Further calls while the bubble is closing are ignored, so the end event runs once; initialise
  // clears the flag.
  if (finishing) return;
  finishing = true;
  StartRoutine(finishDialogue(dialogueGeneration));
}

// Runs the end event first, then closes the bubble, and gives control back to the player only if
// no other conversation has taken over by then.
engine::Routine DialogueManager::finishDialogue(std::uint64_t generation) {
  isInDialogue = false;
  // Speaker and bubble are taken before the end event, which may overwrite both by starting
  // another conversation.
  bool hadSpeaker = currentSpeaker.Get() != nullptr;
  engine::Ref<DialogueBubble> closing = currentBubble;
  if (onDialogueEndEvent) {
    // Called through a copy: starting a conversation from inside the event assigns
    // onDialogueEndEvent, which would destroy the function while it runs.
    EndEvent endEvent = onDialogueEndEvent;
    endEvent();
  }
  playSound("BubbleDisappears");
  // The end event may have started the next conversation: it then owns its bubble and the hero.
  const bool replaced = generation != dialogueGeneration;
  // After a replacement the old bubble is closed only if the new conversation uses the other one,
  // as when a description follows speech; a shared bubble stays open.
  if (DialogueBubble* bubble = closing.Get(); bubble && !(replaced && closing == currentBubble))
    co_await bubble->EndDialogue();
  // Tests the generation again because a conversation may also have started during the closing
  // wait. The newer one then frees the player when it ends.
  if (replaced || generation != dialogueGeneration) co_return;
  open = false;
  if (Player::PlayerController* player = Player::PlayerController::Instance()) {
    player->movementEnabled = true;
    if (!player->IsInMultiTargetDialogue && hadSpeaker)
      if (engine::Animator* hero = HeroAnimator()) hero->SetTrigger("idle");
  }
  // Clears the flag and sends the closing trigger only if a pose was left open, since the trigger
  // would otherwise open the book.
  if (std::exchange(heroReading, false))
    if (engine::Animator* hero = HeroAnimator()) hero->SetTrigger("book");
  // Comes last, when movement is restored and IsOpen is already false.
  if (auto* local = GameManagement::LocalManager::LocalManager::Instance())
    if (local->InteractionManager) local->InteractionManager->FinishedInteraction();
}

void DialogueManager::LockInput(bool shouldLock) { StartRoutine(lockInput(shouldLock)); }

engine::Routine DialogueManager::lockInput(bool shouldLock) {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  // Until the second frame has passed Update sees the old value. The lock isn't tied to a
  // conversation and lasts until another LockInput call changes it.
  inputLock = shouldLock;
}

void DialogueManager::playSound(const std::string& name) {
  // The handler is looked up in startUp; before that, or without one on this object, sounds are
  // silently left out.
  if (Audio::AudioSourceHandler* handler = audioSourceHandler.Get()) handler->PlayAudioByName(name);
}

std::string DialogueManager::CurrentSpeakerName() const {
  if (!currentName.empty()) return currentName;
  if (engine::GameObject* speaker = currentSpeaker.Get()) return speaker->name;
  return {};
}

}  // namespace fennow::Dialogue
