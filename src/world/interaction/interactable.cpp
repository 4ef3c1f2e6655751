/*
 * Turns trigger contact and the Confirm button into a started interaction. Enter and exit set
 * isInTrigger and register or unregister the object with the scene's manager, which in turn writes
 * IsInFocus. Update needs both flags, plus a hero allowed to move, before it calls the derived
 * onInteraction, and tells the manager afterwards so that the icons hide.
 */
#include "src/world/interaction/interactable.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"
#include "src/core/local_manager.h"
#include "src/world/interaction/interaction_icon.h"
#include "src/world/interaction/interaction_manager.h"
#include "src/world/player/player_controller.h"

namespace fennow::Interaction {

InteractionManager* Interactable::SceneInteractionManager() {
  auto* local = GameManagement::LocalManager::LocalManager::Instance();
  return local ? local->InteractionManager : nullptr;
}

void Interactable::Awake() {
  // Searches the children in order and keeps the first icon found; components on this object
  // itself are not considered.
  for (engine::Transform* child : transform()->children())
    if (auto* icon = child->gameObject()->GetComponentInChildren<InteractionIcon>(true)) {
      interactionIcon = icon;
      break;
    }
}

void Interactable::Update() {
  if (!IsInFocus || !isInTrigger) return;
  Player::PlayerController* player = Player::PlayerController::Instance();
  // DialogueObject clears movementEnabled when it starts, so Confirm cannot start the object again
  // while the hero is held.
  if (!player || !player->MovementEnabled()) return;
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  if (!gm || !gm->InputManager || !gm->InputManager->GetButtonDown(GameManagement::InputAction::Confirm)) return;
  onInteraction();
  if (InteractionManager* manager = SceneInteractionManager()) manager->StartedInteraction();
}

void Interactable::OnTriggerEnter2D(engine::Collider2D& other) {
  // Contacts are filtered by object name, so renaming the hero object would stop every
  // registration.
  if (other.gameObject()->name != "Fennow" || !enabled()) return;
  isInTrigger = true;
  if (InteractionManager* manager = SceneInteractionManager()) manager->AddInteractable(this);
}

void Interactable::OnTriggerExit2D(engine::Collider2D& other) {
  if (other.gameObject()->name != "Fennow" || !enabled()) return;
  isInTrigger = false;
  if (InteractionManager* manager = SceneInteractionManager()) manager->RemoveInteractable(this);
}

void Interactable::UpdateInteractionIcon() {
  if (InteractionIcon* icon = interactionIcon.Get()) icon->UpdateState(IsInFocus, isInTrigger);
}

void Interactable::HideInterationIcon() {
  if (InteractionIcon* icon = interactionIcon.Get()) icon->HideIcon();
}

std::function<void()> Interactable::EndEventCallback() {
  // The lambda holds a Ref instead of this, so a call after the object is destroyed does nothing.
  engine::Ref<Interactable> self(this);
  return [self] {
    if (Interactable* live = self.Get()) live->OnInteractionEnd.Invoke();
  };
}

}  // namespace fennow::Interaction
