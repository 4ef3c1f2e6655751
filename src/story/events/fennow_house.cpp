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
#include "src/world/interaction/description_object.h"
#include "src/world/interaction/interaction_manager.h"
#include "src/world/interaction/level_transition.h"
#include "src/world/player/player_controller.h"

namespace fennow::Events::FennowHouse {

namespace {

// Takes an interactable out of the scene for good: out of the manager's list, its icon hidden,
// the component destroyed (the engine delays it while a conversation of it still runs).
void RemoveInteractable(Interaction::Interactable* interactable) {
  if (!interactable) return;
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
  if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>())
    sprite->SetSpritePath(noBookTable.path);
  else
    engine::Log::Error("[FennowHouseBookEvent] No sprite renderer on " + gameObject()->name + ".");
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
  if (auto* hero = Player::PlayerController::Instance()) initialPosition = hero->transform()->position();
  if (FlagIsSet()) {
    gameObject()->SetActive(false);
    return;
  }
  auto* gm = GameManagement::GameManager::Instance();
  // Set at once: leaving the house before moving still counts as having seen it.
  if (gm && gm->SaveManager) gm->SaveManager->SetFlag(flagName, 1, true);

  // The touch layout: the stick and one Confirm button, no keys and no sprint.
  for (auto& key : arrowKeys)
    if (engine::GameObject* go = key.Get()) engine::Destroy(go);
  if (engine::GameObject* go = sprint.Get()) go->SetActive(false);
  if (engine::GameObject* go = sprintText.Get()) go->SetActive(false);
  if (engine::GameObject* go = confirm.Get()) {
    if (auto* sprite = go->GetComponent<engine::SpriteRenderer>(); sprite && gm && gm->ButtonPrompts)
      sprite->SetSprite(gm->ButtonPrompts->GetButtonSprite(GameManagement::GlobalFlags::PLATFORM::ANDROID,
                                                           GameManagement::InputManagement::InputAction::Confirm));
    go->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  }
  if (engine::GameObject* go = mobileStick.Get()) go->SetActive(true);
  watching_ = true;
}

void InitialTutorialEvent::Update() {
  if (!watching_ || fadeBegun_) return;
  auto* hero = Player::PlayerController::Instance();
  if (!hero) return;
  const engine::Vec3 d = hero->transform()->position() - initialPosition;
  if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return;
  fadeBegun_ = true;
  StartRoutine([](InitialTutorialEvent* self) -> engine::Routine {
    co_await engine::WaitForSeconds(self->tutorialDuration);
    auto fade = [](auto* target) {
      if (target) engine::Tweens::Fade(target, 0, 1).SetEase(engine::Ease::OutCubic);
    };
    if (engine::GameObject* stick = self->leftStick.Get(); stick && stick->activeInHierarchy())
      fade(stick->GetComponent<engine::SpriteRenderer>());
    fade(self->promptBackground.Get());
    for (auto* sprite : self->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
      if (sprite != self->promptBackground.Get()) fade(sprite);
    for (auto& label : self->promptTexts) fade(label.Get());
  }(this));
}

}  // namespace fennow::Events::FennowHouse
