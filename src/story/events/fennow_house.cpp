/*
 * Runs three flag-driven events of the house: the book table, the front door and the controls
 * card. The book and door events do their work either at start, if the flag is already set, or
 * when it changes, and share a helper that retires the description on their object. The card sets
 * its own flag when first shown and lays itself out for the current input mode. Its Update then
 * waits for the hero to leave the recorded position and starts one fade routine.
 */
#include "src/story/events/fennow_house.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "src/core/button_prompts.h"
#include "src/core/game_manager.h"
#include "src/core/global_flags.h"
#include "src/core/input_action.h"
#include "src/core/save_manager.h"
#include "src/ui/input_mode_text.h"
#include "src/ui/localizable_text.h"
#include "src/world/interaction/description_object.h"
#include "src/world/interaction/interaction_manager.h"
#include "src/world/interaction/level_transition.h"
#include "src/world/player/player_controller.h"

namespace fennow::Events::FennowHouse {

namespace {

// Takes an interactable out of the scene for good: out of the manager's list, its icon hidden,
// the component destroyed (the engine delays it while a conversation of it still runs).
void RemoveInteractable(Interaction::Interactable* interactable) {
  // Callers pass the result of GetComponent straight in, so an object without a description ends
  // here.
  if (!interactable) return;
  // The list entry and the icon are dealt with while the component still exists; Destroy has to
  // come last.
  if (auto* manager = Interaction::Interactable::SceneInteractionManager()) manager->RemoveInteractable(interactable);
  interactable->HideInterationIcon();
  engine::Destroy(interactable);
}

}  // namespace

void FennowHouseBookEvent::onStart() {
  if (FlagIsSet()) RemoveBook();
}

void FennowHouseBookEvent::onThisFlagChanged() { RemoveBook(); }

void FennowHouseBookEvent::RemoveBook() {
  RemoveInteractable(gameObject()->GetComponent<Interaction::DescriptionObject>());
  // The description is already gone by now, so a missing sprite renderer costs only the picture
  // change and logs an error.
  if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>()) sprite->SetSpritePath(noBookTable.path);
  else engine::Log::Error("[FennowHouseBookEvent] No sprite renderer on " + gameObject()->name + ".");
}

void FennowHouseDoorEvent::onStart() {
  if (FlagIsSet()) EnableDoor();
}

void FennowHouseDoorEvent::onThisFlagChanged() { EnableDoor(); }

void FennowHouseDoorEvent::EnableDoor() {
  if (auto* exit = gameObject()->GetComponent<Interaction::LevelTransition>()) exit->SetEnabled(true);
  RemoveInteractable(gameObject()->GetComponent<Interaction::DescriptionObject>());
}

void InitialTutorialEvent::onStart() {
  // Update measures the hero's movement from this point, so it is stored before watching is
  // switched on.
  if (auto* hero = Player::PlayerController::Instance()) initialPosition = hero->transform()->position();
  if (FlagIsSet()) {
    // watching is still false here, so a card that was seen before never starts its fade.
    gameObject()->SetActive(false);
    return;
  }
  auto* gm = GameManagement::GameManager::Instance();
  // Set at once: leaving the house before moving still counts as having seen it.
  if (gm && gm->SaveManager) gm->SaveManager->SetFlag(flagName, 1, true);

  // Read once: the card keeps this layout even if the player changes input device while it is
  // showing.
  const UI::PromptMode mode = UI::CurrentPromptMode();
  if (mode != UI::PromptMode::Touch) {
    ShowKeysOrPad(mode == UI::PromptMode::Pad);
    watching = true;
    return;
  }
  // The touch layout: the stick and one Confirm button, no keys and no sprint.
  for (auto& key : arrowKeys)
    if (engine::GameObject* go = key.Get()) engine::Destroy(go);
  if (engine::GameObject* go = sprint.Get()) go->SetActive(false);
  if (engine::GameObject* go = sprintText.Get()) go->SetActive(false);
  // Without button prompts the sprite stays as it was, but the half-size scale is still applied.
  if (engine::GameObject* go = confirm.Get()) {
    if (auto* sprite = go->GetComponent<engine::SpriteRenderer>(); sprite && gm && gm->ButtonPrompts)
      sprite->SetSprite(gm->ButtonPrompts->GetButtonSprite(GameManagement::GlobalFlags::PLATFORM::ANDROID,
                                                           GameManagement::InputManagement::InputAction::Confirm));
    go->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  }
  if (engine::GameObject* go = mobileStick.Get()) go->SetActive(true);
  watching = true;
}

// Without a touch screen the card names the keys (or the pad's stick and buttons) and sprinting:
// the pictures become their prompts and each line its "_keys" or "_pad" version.
void InitialTutorialEvent::ShowKeysOrPad(bool pad) {
  auto picture = [](const engine::Ref<engine::GameObject>& ref, const char* path) {
    if (engine::GameObject* go = ref.Get())
      if (auto* sprite = go->GetComponent<engine::SpriteRenderer>()) sprite->SetSpritePath(path);
  };
  // Every arrow key object gets the same picture and, further down, the same place and scale, so
  // together they look like one prompt.
  for (auto& key : arrowKeys)
    picture(key, pad ? "sprites/ui/prompts/pad_stick.svg" : "sprites/ui/prompts/arrow_keys.svg");
  picture(confirm, pad ? "sprites/ui/prompts/pad_south.svg" : "sprites/ui/prompts/key_wide_0.svg");
  picture(sprint, pad ? "sprites/ui/prompts/pad_west.svg" : "sprites/ui/prompts/key_wide_0.svg");
  // Three columns, each picture above its line: walk, look and talk, sprint.
  auto place = [](engine::GameObject* go, float x, float y, float scale) {
    // Accepts null so that the calls below can pass Get() without a check of their own.
    if (!go) return;
    go->transform()->SetLocalPosition({x, y, 0});
    go->transform()->SetLocalScale({scale, scale, 1});
  };
  for (auto& key : arrowKeys) place(key.Get(), -180, 20, 1.2f);
  place(confirm.Get(), 0, 20, 1.0f);
  place(sprint.Get(), 180, 20, 1.0f);
  // Only the first two prompt texts have a column here; a third entry would keep its own position.
  // The sprint line takes the third column, at 180, separately.
  const float columns[] = {-180, 0};
  for (std::size_t i = 0; i < promptTexts.size() && i < 2; ++i)
    if (engine::TextLabel* t = promptTexts[i].Get()) place(t->gameObject(), columns[i], -78, 1.0f);
  place(sprintText.Get(), 180, -78, 1.0f);
  // The stick object may also be the first arrow key, which now shows the walking prompt, so in
  // that case it must stay visible.
  if (engine::GameObject* go = mobileStick.Get(); go && !arrowKeys.empty() && go != arrowKeys.front().Get())
    go->SetActive(false);
  if (engine::GameObject* go = sprint.Get()) go->SetActive(true);
  if (engine::GameObject* go = sprintText.Get()) go->SetActive(true);
  // sprintText is not among promptTexts, so it is added by hand to get its text switched as well.
  std::vector<engine::GameObject*> labels;
  for (auto& label : promptTexts)
    if (label) labels.push_back(label->gameObject());
  if (engine::GameObject* go = sprintText.Get()) labels.push_back(go);
  for (engine::GameObject* go : labels)
    if (auto* text = go->GetComponent<UI::LocalizableText>()) {
      // The suffix is appended to the current id: "walk" would become "walk_keys", and a second
      // pass would make it "walk_keys_keys". This must therefore run once per label, before
      // SetText.
      text->id += pad ? "_pad" : "_keys";
      text->SetText();
    }
}

void InitialTutorialEvent::Update() {
  // watching holds this back until the card is laid out, and fadeBegun lets the fade start only
  // once.
  if (!watching || fadeBegun) return;
  auto* hero = Player::PlayerController::Instance();
  if (!hero) return;
  const engine::Vec3 d = hero->transform()->position() - initialPosition;
  // Compares squared lengths, so no root is needed: 1e-10 stands for a distance of 0.00001. A step
  // of 0.001 along x gives 0.000001 and counts as movement.
  if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return;
  // Set before the routine starts, so the next frame cannot start another. FadeHasBegun is thus
  // already true during the wait, before anything fades.
  fadeBegun = true;
  // The object is passed as a parameter and not captured: a coroutine copies its parameters into
  // its own frame, while captures would die with this temporary lambda at the first wait.
  StartRoutine([](InitialTutorialEvent* self) -> engine::Routine {
    co_await engine::WaitForSeconds(self->tutorialDuration);
    auto fade = [](auto* target) {
      if (target) engine::Tweens::Fade(target, 0, 1).SetEase(engine::Ease::OutCubic);
    };
    if (engine::GameObject* stick = self->leftStick.Get(); stick && stick->activeInHierarchy())
      fade(stick->GetComponent<engine::SpriteRenderer>());
    fade(self->promptBackground.Get());
    // The background was faded just above and may also be a child of this object, so it is skipped
    // to avoid a second tween on it.
    for (auto* sprite : self->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
      if (sprite != self->promptBackground.Get()) fade(sprite);
    for (auto& label : self->promptTexts) fade(label.Get());
    // The sprint line is only shown on a desktop, so it is not one of the prompt texts.
    if (engine::GameObject* go = self->sprintText.Get()) fade(go->GetComponent<engine::TextLabel>());
  }(this));
}

}  // namespace fennow::Events::FennowHouse
