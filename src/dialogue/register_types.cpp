#include "engine/scene/registry.h"
#include "src/dialogue/dialogue_bubble.h"
#include "src/dialogue/dialogue_manager.h"
#include "src/dialogue/dialogue_report.h"
#include "engine/text/text_label.h"
#include "engine/ui/image.h"
#include "src/game.h"

namespace fennow {

void RegisterDialogueTypes() {
  using namespace Dialogue;
  engine::ComponentRegistry& reg = engine::Registry();

  reg.Type<DialogueManager>("DialogueManager")
      .Field("dialogueBubble", &DialogueManager::dialogueBubble)
      .Field("descriptionBubble", &DialogueManager::descriptionBubble)
      .Field("descriptionFileName", &DialogueManager::descriptionFileName)
      .Method("AdvanceDialogue", &DialogueManager::AdvanceDialogue)
      .Method("FinishDialogue", &DialogueManager::FinishDialogue)
      .Method("LockInput", &DialogueManager::LockInput)
      .Method("ReleaseObjectLock", &DialogueManager::ReleaseObjectLock);
  reg.Type<DialogueBubble>("DialogueBubble")
      .Field("delayToTyperStart", &DialogueBubble::delayToTyperStart)
      .Field("advancePrompt", &DialogueBubble::advancePrompt)
      .Field("nameText", &DialogueBubble::nameText)
      .Field("nameBox", &DialogueBubble::nameBox)
      .Field("maxTextWidth", &DialogueBubble::maxTextWidth)
      .Field("padding", &DialogueBubble::padding)
      .Field("minSize", &DialogueBubble::minSize);

  RegisterDialogueReport();
}

}  // namespace fennow
