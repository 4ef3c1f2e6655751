/*
 * Tells the scene registry which conversation components exist and which of their fields and
 * methods can be reached by name. Each entry pairs a string with a member pointer, so the compiler
 * checks the member but not the string. The dialogue report is registered at the end.
 */
#include "engine/scene/registry.h"
#include "src/dialogue/dialogue_bubble.h"
#include "src/dialogue/dialogue_manager.h"
#include "src/dialogue/dialogue_report.h"
#include "engine/text/text_label.h"
#include "engine/ui/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "src/dialogue/dialogue_cycler.h"
#include "src/dialogue/objects/book_show_icon.h"
#include "src/dialogue/objects/custom_transition_fade.h"
#include "src/dialogue/objects/dream_end_twist.h"
#include "src/dialogue/objects/event_tea_book.h"
#include "src/dialogue/objects/go_to_grandma_confirmation.h"
#include "src/teabook/tea_book_entry_codec.h"
#include "src/dialogue/objects/move_grandma_event.h"
#include "src/dialogue/objects/show_letter.h"
#include "src/dialogue/objects/simple_show_object.h"
#include "src/dialogue/objects/sitting_fennow_event.h"
#include "src/game.h"

namespace fennow {

void RegisterDialogueTypes() {
  using namespace Dialogue;
  // A reference to the shared registry, so the entries below land in the one the engine uses and
  // not in a copy.
  engine::ComponentRegistry& reg = engine::Registry();

  // The strings are separate from the C++ names: renaming a member here leaves its string as it
  // was, and changing a string breaks whatever still uses the old one.
  reg.Type<DialogueManager>("DialogueManager")
      .Field("dialogueBubble", &DialogueManager::dialogueBubble)
      .Field("descriptionBubble", &DialogueManager::descriptionBubble)
      .Field("descriptionFileName", &DialogueManager::descriptionFileName)
      .Method("AdvanceDialogue", &DialogueManager::AdvanceDialogue)
      .Method("FinishDialogue", &DialogueManager::FinishDialogue)
      .Method("LockInput", &DialogueManager::LockInput)
      .Method("ReleaseObjectLock", &DialogueManager::ReleaseObjectLock);
  // Fields only: nothing on the bubble can be called by name through this entry.
  reg.Type<DialogueBubble>("DialogueBubble")
      .Field("delayToTyperStart", &DialogueBubble::delayToTyperStart)
      .Field("advancePrompt", &DialogueBubble::advancePrompt)
      .Field("nameText", &DialogueBubble::nameText)
      .Field("nameBox", &DialogueBubble::nameBox)
      .Field("tail", &DialogueBubble::tail)
      .Field("maxTextWidth", &DialogueBubble::maxTextWidth)
      .Field("padding", &DialogueBubble::padding)
      .Field("minSize", &DialogueBubble::minSize);

  // The current index is registered beside the list of ids it belongs with, so the two need to be
  // kept in step when either is set.
  reg.Type<DialogueCycler>("DialogueCycler")
      .Field("Enabled", &DialogueCycler::Enabled)
      .Field("StartRandom", &DialogueCycler::StartRandom)
      .Field("dialogueIds", &DialogueCycler::dialogueIds)
      .Field("currentIndex", &DialogueCycler::currentIndex)
      .Method("CycleId", &DialogueCycler::CycleId);

  // The entry is a whole structure, not a single value. Its Id must be set before Start runs,
  // because Start uses it to find the texts.
  reg.Type<EventTeaBook>("EventTeaBook")
      .Field("animationDuration", &EventTeaBook::animationDuration)
      .Field("newPage", &EventTeaBook::newPage)
      .Field("entry", &EventTeaBook::entry);

  using namespace Dialogue::Objects;
  // No fields to set: the object finds its animation on itself in Awake.
  reg.Type<SimpleShowObject>("SimpleShowObject");
  // The paper, its words and the animation are likewise found in Awake, the words on the first
  // child.
  reg.Type<ShowLetter>("ShowLetter");
  // The offset dy counts from the bubble's position, so it only has an effect when
  // descriptionBubble is set.
  reg.Type<BookShowIcon>("BookShowIcon")
      .Field("descriptionBubble", &BookShowIcon::descriptionBubble)
      .Field("dy", &BookShowIcon::dy)
      .Field("icon", &BookShowIcon::icon);
  // The colour starts as opaque white and the length as 1, so the scene name is the one field
  // without a useful default.
  reg.Type<CustomTransitionFade>("CustomTransitionFade")
      .Field("scene", &CustomTransitionFade::scene)
      .Field("fadeColor", &CustomTransitionFade::fadeColor)
      .Field("fadeDuration", &CustomTransitionFade::fadeDuration);
  // The position has two parts; the transition is given 0 for z.
  reg.Type<DreamEndTwist>("DreamEndTwist")
      .Field("targetScene", &DreamEndTwist::targetScene)
      .Field("targetPosition", &DreamEndTwist::targetPosition)
      .Field("beginFlipped", &DreamEndTwist::beginFlipped);
  // The two methods are the prompt's answers, so a button refers to them by these strings.
  reg.Type<GoToGrandmaConfirmation>("GoToGrandmaConfirmation")
      .Field("grandmaScene", &GoToGrandmaConfirmation::grandmaScene)
      .Method("GoToGrandma", &GoToGrandmaConfirmation::GoToGrandma)
      .Method("HidePrompt", &GoToGrandmaConfirmation::HidePrompt);
  // The seated sprite belongs to another object and needs a reference; SittingFennowEvent below
  // has no such field because it shows the sprite on its own object.
  reg.Type<MoveGrandmaEvent>("MoveGrandmaEvent")
      .Field("talkedToGrandmaFlag", &MoveGrandmaEvent::talkedToGrandmaFlag)
      .Field("sittingFennow", &MoveGrandmaEvent::sittingFennow)
      .Field("fadeDuration", &MoveGrandmaEvent::fadeDuration)
      .Field("tweenEase", &MoveGrandmaEvent::tweenEase);
  reg.Type<SittingFennowEvent>("SittingFennowEvent")
      .Field("fadeDuration", &SittingFennowEvent::fadeDuration)
      .Field("tweenEase", &SittingFennowEvent::tweenEase);

  RegisterDialogueReport();
}

}  // namespace fennow
