/*
 * Chooses between starting the thanks and cycling idle lines from two save flags, once the scene
 * has settled, and moves on to cycling when the dialogue flag becomes 1.
 */
#include "src/story/events/coffee_cart.h"

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "src/story/events/event_utilities.h"
#include "src/story/events/scene_calls.h"

namespace fennow::Events::CoffeeCart {

void CoffeeCartKerimEvent::onStart() {
  AfterSettling([this] {
    // Set before the early return below, so later flag changes are heard even if the minigame is
    // not yet complete.
    listening = true;
    cycler = FindRegistered(gameObject(), "DialogueCycler");
    if (!EventUtilities::FlagExistsAndIsValue(minigameCompleteFlag, 1)) return;
    if (auto* animator = gameObject()->GetComponentInChildren<engine::Animator>(true)) animator->SetFloat("Blend", 1);
    // With the minigame flag at 1, a dialogue flag that is 0 or missing starts the thanks.
    if (EventUtilities::FlagExistsAndIsValue(postMinigameDialogueFlag, 1)) CyclingOn("CoffeeCartKerimEvent");
    else StartDialogue(postMinigameDialogueId, "CoffeeCartKerimEvent");
  });
}

void CoffeeCartKerimEvent::onFlagChanged(const std::string& name) {
  // The listener is added after the settling delay.
  if (!listening) return;
  if (name == postMinigameDialogueFlag && EventUtilities::FlagExistsAndIsValue(name, 1))
    CyclingOn("CoffeeCartKerimEvent");
}

}  // namespace fennow::Events::CoffeeCart
