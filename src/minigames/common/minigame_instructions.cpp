/*
 * Shows an instruction card before a minigame and starts the game when the player dismisses it.
 * Start enlarges the card and launches ButtonTimer, which opens the way for input after a delay.
 * From then on Update watches for Confirm or a pointer press and starts SlideOut, which fades and
 * moves the card, activates the minigame and finally destroys the card.
 */
#include "src/minigames/common/minigame_instructions.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "src/minigames/common/minigame_input.h"

namespace fennow::Minigames {

namespace {
// Returns null when the card lacks the named part, and callers skip that step.
engine::GameObject* Child(engine::GameObject* card, const char* name) {
  engine::Transform* t = card->transform()->Find(name);
  return t ? t->gameObject() : nullptr;
}
}  // namespace

void MinigameInstructions::Start() {
  engine::Transform* t = transform();
  engine::Vec3 s = t->localScale();
  // Relative to the scene's scale: a card at 0.5 becomes 0.6.
  t->SetLocalScale({s.x * 1.2f, s.y * 1.2f, s.z * 1.2f});
  StartRoutine(ButtonTimer());
  // The world's pause screen has no place over a minigame.
  if (engine::GameObject* pause = engine::World::Get().FindByPath("PauseScreen"))
    pause->transform()->SetPosition({3000, 0, 0});
  else
    for (engine::GameObject* go : engine::World::Get().FindObjectsWithNameContaining("PauseScreen", true))
      if (go->name == "PauseScreen") go->transform()->SetPosition({3000, 0, 0});
}

engine::Routine MinigameInstructions::ButtonTimer() {
  co_await engine::WaitForSeconds(buttonTimer);
  if (engine::GameObject* button = Child(gameObject(), "Button")) button->SetActive(true);
  // Set even if there is no Button object, so such a card can still be dismissed.
  buttonActive = true;
}

void MinigameInstructions::Update() {
  // Presses made before the timer ends are dropped, not remembered.
  if (!buttonActive) return;
  if (MinigameInput::ConfirmDown() || MinigameInput::PointerDown()) StartRoutine(SlideOut());
}

engine::Routine MinigameInstructions::SlideOut() {
  engine::World& world = engine::World::Get();
  // The search covers the whole world, not just this card, so any object with Fadeable in its name
  // fades too.
  for (engine::GameObject* go : world.FindObjectsWithNameContaining("Fadeable", true)) {
    for (engine::SpriteRenderer* r : go->GetComponents<engine::SpriteRenderer>())
      engine::Tweens::Fade(r, 0, slideOutTime);
    for (engine::TextLabel* l : go->GetComponents<engine::TextLabel>()) engine::Tweens::Fade(l, 0, slideOutTime);
    for (engine::Image* i : go->GetComponents<engine::Image>()) engine::Tweens::Fade(i, 0, slideOutTime);
  }
  if (engine::GameObject* main = Child(gameObject(), "Main"))
    engine::Tweens::MoveY(main->transform(), slideOutTarget, slideOutTime);
  if (engine::GameObject* button = Child(gameObject(), "Button")) button->SetActive(false);
  // The minigame wakes as the slide begins, so it is already active behind the moving card.
  if (engine::GameObject* root = minigame.Get()) root->SetActive(true);
  // The card has to outlive its tweens; destroying it sooner would cut the slide short.
  co_await engine::WaitForSeconds(slideOutTime);
  engine::Destroy(gameObject());
}

}  // namespace fennow::Minigames
