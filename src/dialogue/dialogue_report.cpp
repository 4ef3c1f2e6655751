/*
 * Exposes the open conversation to state reports and scripts. Both callbacks registered here go
 * through OpenBubble each time they run, so they follow whichever manager and bubble are current
 * and hold no pointer between calls.
 */
#include "src/dialogue/dialogue_report.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/state_report.h"
#include "engine/input/script_predicates.h"
#include "src/dialogue/dialogue_bubble.h"
#include "src/dialogue/dialogue_manager.h"

namespace fennow::Dialogue {
namespace {

// The text of the open conversation's bubble, or nothing.
const DialogueBubble* OpenBubble() {
  DialogueManager* manager = DialogueManager::Instance();
  if (!manager || !manager->IsOpen()) return nullptr;
  return manager->CurrentBubble();
}

}  // namespace

void RegisterDialogueReport() {
  engine::StateReport::Set("dialogue", [](nlohmann::json& j) {
    const DialogueBubble* bubble = OpenBubble();
    if (!bubble) {
      // Null tells "no open conversation" apart from one whose text is empty.
      j = nullptr;
      return;
    }
    // Not null here, as OpenBubble found its bubble through the same instance.
    DialogueManager* manager = DialogueManager::Instance();
    j = {{"id", manager->CurrentDialogueId()},
         {"speaker", manager->CurrentSpeakerName()},
         {"text", bubble->VisibleText()},
         {"typing", bubble->IsTyping()},
         {"sentence", manager->CurrentDialogueIndex()}};
  });

  // text shows 你好 / text shows "两个 词": the open bubble shows exactly that text (typed out).
  engine::ScriptPredicates::Register(
      "text shows", [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (args.empty()) {
          *error = "wants: text shows TEXT";
          return {};
        }
        std::string wanted;
        // Joins the words with single spaces: "a" and "b" become "a b".
        for (std::size_t i = 0; i < args.size(); ++i) wanted += (i ? " " : "") + args[i];
        // Captures the text by value, since the predicate outlives this call and its args.
        return [wanted] {
          const DialogueBubble* bubble = OpenBubble();
          return bubble && !bubble->IsTyping() && bubble->VisibleText() == wanted;
        };
      });
}

}  // namespace fennow::Dialogue
