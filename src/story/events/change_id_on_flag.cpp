/*
 * Writes a new conversation id into whichever supported component its object carries, either at
 * start if the flag is already set or later when it changes.
 */
#include "src/story/events/change_id_on_flag.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "src/story/events/scene_calls.h"

namespace fennow::Events::EastForest {

void ChangeIdOnFlag::onStart() {
  if (FlagIsSet()) ChangeId();
}

void ChangeIdOnFlag::onThisFlagChanged() { ChangeId(); }

void ChangeIdOnFlag::ChangeId() {
  // In this order; only the first one found changes.
  static const struct {
    const char* type;
    // The field is spelled differently in each type, so type and field must stay paired.
    const char* field;
  } kTargets[] = {{"DescriptionObject", "id"}, {"DialogueObject", "DialogueID"}, {"MultiTargetDialogue", "dialogueId"}};
  for (const auto& target : kTargets) {
    if (engine::Component* c = FindRegistered(gameObject(), target.type, target.field)) {
      SetRegisteredField(*c, target.field, newId);
      // Without this return, later targets would change too and the error below would be logged
      // after a success.
      return;
    }
  }
  engine::Log::Error("[ChangeIdOnFlag] Could not find a Description, Dialogue or MultiTarget component on " +
                     gameObject()->name + ".");
}

}  // namespace fennow::Events::EastForest
