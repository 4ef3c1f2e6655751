/*
 * Walks the list from the front and copies out the sentences of the match, so changing the result
 * leaves the stored conversation alone.
 */
#include "src/dialogue/dialogue_wrapper.h"

#include "engine/core/log.h"

namespace fennow::Dialogue {

std::vector<Sentence> DialogueWrapper::GetDialogueByID(const std::string& id) const {
  for (const Dialogue& d : dialogues)
    if (d.id == id) return d.sentences;
  engine::Log::Error("Could not find dialogue with ID " + id);
  return {Sentence("MISSING ID: " + id)};
}

}  // namespace fennow::Dialogue
