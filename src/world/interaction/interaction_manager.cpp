/*
 * Tracks the interactables in reach and keeps the focus, their icons and the mobile confirm button
 * in step. Changes to the list lead to refreshAllIcons, which gives the focus to the nearest entry
 * and takes it from the rest. After StartedInteraction entries still come and go, but the refresh
 * is put off until FinishedInteraction. The list holds Refs, so entries may turn null and are
 * filtered on reading.
 */
#include "src/world/interaction/interaction_manager.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"
#include "src/world/interaction/interactable.h"
#include "src/world/interaction/interaction_icon.h"
#include "src/world/player/player_controller.h"

namespace fennow::Interaction {
namespace {

GameManagement::InputManager* Input() {
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  return gm ? gm->InputManager : nullptr;
}

}  // namespace

// Builds a new vector on each call, so callers walk a copy. The raw pointers are for immediate
// use, as the objects may be destroyed later.
std::vector<Interactable*> InteractionManager::Interactables() const {
  std::vector<Interactable*> out;
  for (const auto& ref : interactables)
    if (Interactable* i = ref.Get()) out.push_back(i);
  return out;
}

Interactable* InteractionManager::Focused() const {
  for (Interactable* i : Interactables())
    if (i->IsInFocus) return i;
  return nullptr;
}

void InteractionManager::AddInteractable(Interactable* interactable) {
  if (!interactable) return;
  // Each call appends one entry and each RemoveInteractable erases one, so the calls must come in
  // pairs.
  interactables.emplace_back(interactable);
  if (!isInInteraction) refreshAllIcons();
}

void InteractionManager::RemoveInteractable(Interactable* interactable) {
  if (!interactable) return;
  auto it = std::find(interactables.begin(), interactables.end(), engine::Ref<Interactable>(interactable));
  if (it != interactables.end()) interactables.erase(it);
  // Cleared even during an interaction, so an object that has left cannot stay focused.
  interactable->IsInFocus = false;
  if (isInInteraction) return;
  // Updated directly because the object has left the list and the refresh below no longer reaches
  // it. OnTriggerExit2D has already cleared isInTrigger, so the icon hides.
  interactable->UpdateInteractionIcon();
  if (!Interactables().empty()) refreshAllIcons();
  else if (GameManagement::InputManager* input = Input()) input->DisableMobileConfirmButton();
}

void InteractionManager::StartedInteraction() {
  for (Interactable* i : Interactables()) i->HideInterationIcon();
  isInInteraction = true;
}

void InteractionManager::FinishedInteraction() {
  // Also catches up with objects added or removed during the interaction.
  refreshAllIcons();
  isInInteraction = false;
}

Interactable* InteractionManager::closest() const {
  engine::Vec3 hero{};
  if (Player::PlayerController* player = Player::PlayerController::Instance()) hero = player->transform()->position();
  Interactable* best = nullptr;
  float bestDistance = 0;
  for (Interactable* i : Interactables()) {
    engine::Vec3 p = i->transform()->position();
    float dx = p.x - hero.x, dy = p.y - hero.y, dz = p.z - hero.z;
    // The squared distance is enough for comparing: offsets 3, 4 and 0 give 25, with no square
    // root needed.
    float d = dx * dx + dy * dy + dz * dz;
    if (!best || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

void InteractionManager::refreshAllIcons() {
  // Objects destroyed while registered drop out here.
  std::erase_if(interactables, [](const engine::Ref<Interactable>& r) { return !r.Get(); });
  GameManagement::InputManager* input = Input();
  if (interactables.empty()) {
    if (input) input->DisableMobileConfirmButton();
    return;
  }
  // Not null here, since dead entries were just erased and the list is not empty.
  Interactable* best = closest();
  best->IsInFocus = true;
  if (input) input->EnableMobileConfirmButton(best->GetInteractionIcon());
  for (Interactable* i : Interactables()) {
    // The focus flag must be settled before the icon update on the next line reads it.
    if (i != best) i->IsInFocus = false;
    i->UpdateInteractionIcon();
  }
}

}  // namespace fennow::Interaction
