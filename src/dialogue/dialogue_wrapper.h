#pragma once
// One dialogue file: its conversations, looked up by id.

#include <string>
#include <vector>

#include "src/dialogue/dialogue.h"

namespace fennow::Dialogue {

class DialogueWrapper {
 public:
  std::vector<Dialogue> dialogues;

  // The sentences of the first conversation with this id. For an unknown id: a logged error and
  // a single sentence reading "MISSING ID: <id>", so the gap shows in the game.
  std::vector<Sentence> GetDialogueByID(const std::string& id) const;
};

}  // namespace fennow::Dialogue
