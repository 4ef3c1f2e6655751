/*
 * Runs the travel map: it filters the places by save flags, keeps one of them selected, fades the
 * whole picture in and out, and starts the journey. Start scales the map to the camera and builds
 * the lists; opening then raises isMapUp when the fade ends, and Update reads keys only while that
 * flag is up. Both key confirmation and presses on a place end in GoToLocation, which either
 * closes the map or disables this component and hands over to the scene transition. A failed
 * transition comes back through TravelFailed. Opacity flows one way, from the map's own sprite to
 * its decorations and places.
 */
#include "src/world/map/map_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "src/core/audio_source_handler.h"
#include "src/core/game_manager.h"
#include "src/core/global_flags.h"
#include "src/core/input_manager.h"
#include "src/core/local_manager.h"
#include "src/core/save_manager.h"
#include "src/core/scene_transition_manager.h"
#include "src/core/settings.h"
#include "src/ui/i_shortcut_tween.h"
#include "src/ui/vertical_fade_in_tween.h"
#include "src/world/interaction/interaction_manager.h"
#include "src/world/map/map_location.h"
#include "src/world/map/map_location_name_sprites.h"
#include "src/world/player/player_animator.h"
#include "src/world/player/player_controller.h"

namespace fennow::Map {
namespace {

// Null while there is no game manager, so each caller tests the result before using it.
GameManagement::SaveSystem::SaveManager* Save() {
  auto* gm = GameManagement::GameManager::Instance();
  return gm ? gm->SaveManager : nullptr;
}

void SetMovement(bool enabled) {
  if (auto* pc = Player::PlayerController::Instance()) pc->movementEnabled = enabled;
}

void HeroTrigger(const std::string& name) {
  auto* pc = Player::PlayerController::Instance();
  if (pc && pc->PlayerAnimator()) pc->PlayerAnimator()->SetAnimatorTrigger(name);
}

}  // namespace

void MapBase::PlaySound(const std::string& name) {
  if (audioSourceHandler) audioSourceHandler->PlayAudioByName(name);
}

// The order matters: the visitable list must exist before the current index is looked up in it,
// and the opacity pass comes last because it walks allLocations and shows names only for places
// that have received the map's values.
void MapBase::Start() {
  mapAppearTween = Tools::Tweens::FindShortcutTween(gameObject());
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  audioSourceHandler = gameObject()->GetComponent<Audio::AudioSourceHandler>();
  initialX = transform()->position().x;

  engine::Camera* cam = engine::Camera::main();
  // An orthographic size of 360 is the reference and gives 1. A size of 180 gives s = 0.5, so the
  // map is drawn at half scale (0.55 on mobile) and its y becomes -90.
  float s = cam ? cam->orthographicSize / 360.0f : 1.0f;
  float k = s * (GameManagement::GlobalFlags::IS_MOBILE() ? 1.1f : 1.0f);
  engine::Vec3 scale = transform()->localScale();
  transform()->SetLocalScale({scale.x * k, scale.y * k, scale.z});
  if (auto* bubble = gameObject()->GetComponent<Tools::Tweens::BubbleVerticalFadeInTween>())
    bubble->SetTweenDY(bubble->TweenDY() * s);
  transform()->SetPosition({transform()->position().x, -180.0f * s, 0});

  if (auto* gm = GameManagement::GameManager::Instance(); gm && gm->SceneTransition) {
    transitionManager = gm->SceneTransition;
    transitionFailedListener = gm->SceneTransition->OnTransitionFailed.Subscribe(
        [this](const std::string&, const std::string&) { TravelFailed(); });
  }

  // Fills the list that the next line searches; at this point selectedLocationIndex is still its
  // default and the list is empty, so there is no earlier selection to preserve.
  PopulateVisitableLocations();
  selectedLocationIndex = CurrentLocationIndex();
  if (auto* save = Save())
    flagListener = save->OnFlagChange.Subscribe([this](const std::string& flag) { OnFlagChange(flag); });
  if (engine::GameObject* m = marker.Get())
    if (MapLocation* here = SelectedLocation()) m->transform()->SetPosition(here->MarkerPosition());

  allLocations.clear();
  if (engine::GameObject* parent = locationsObject.Get())
    allLocations = parent->GetComponentsInChildren<MapLocation>(true);

  auto* gm = GameManagement::GameManager::Instance();
  std::string language = gm && gm->Settings ? gm->Settings->Language() : std::string("sch");
  // Names are matched by target scene, not by area name. A language without usable names leaves
  // the plates set up in the scene as they are.
  if (auto names = MapLocationNameSprites::Load(language)) {
    for (MapLocation* location : allLocations) {
      auto it = names->Locations.find(location->TargetScene());
      if (it != names->Locations.end()) location->SetName(it->second.sprite, it->second.text);
    }
  }
  ApplyMapOpacity();
}

// Both subscriptions capture this, so they have to be removed before the map goes away. An id of 0
// stands for no subscription, and the ids are cleared after use.
void MapBase::OnDestroy() {
  if (flagListener)
    if (auto* save = Save()) save->OnFlagChange.Unsubscribe(flagListener);
  flagListener = 0;
  // The transition manager is held through a Ref and may already be gone during teardown, hence
  // the Get before unsubscribing.
  if (auto* transitions = transitionManager.Get(); transitions && transitionFailedListener)
    transitions->OnTransitionFailed.Unsubscribe(transitionFailedListener);
  transitionFailedListener = 0;
}

// Flags that are not the area name of a place are ignored. For the others the opacity is applied
// again after the rebuild, since a newly offered place has just received its values and its name
// still has to get the matching alpha.
void MapBase::OnFlagChange(const std::string& flag) {
  bool isLocation = false;
  for (MapLocation* location : allLocations) isLocation = isLocation || location->AreaName() == flag;
  if (!isLocation) return;
  PopulateVisitableLocations();
  ApplyMapOpacity();
}

// Called again when a location flag changes: the list is rebuilt and the selection stays on the
// same place.
void MapBase::PopulateVisitableLocations() {
  engine::GameObject* parent = locationsObject.Get();
  auto* save = Save();
  if (!parent || !save) return;
  // Remembered as a pointer because the index loses its meaning once the list is cleared.
  MapLocation* selected = SelectedLocation();
  visitableLocations.clear();
  for (engine::Transform* child : parent->transform()->children()) {
    if (!child->gameObject()->activeInHierarchy()) continue;
    MapLocation* location = child->gameObject()->GetComponent<MapLocation>();
    if (!location || !location->isActiveAndEnabled()) continue;
    if (!save->FlagExists(location->AreaName())) continue;
    // 1 means open but not yet visited, 2 open and visited; any other value keeps the place off
    // the list. The difference reaches SetValues as its last argument.
    int value = save->GetFlag(location->AreaName());
    if (value != 1 && value != 2) continue;
    // A place whose scene comes later in the story is not offered until it exists (the place
    // the hero is in always is: choosing it only closes the map).
    auto* local = GameManagement::LocalManager::LocalManager::Instance();
    const bool here = local && local->CurrentArea() == location->AreaName();
    if (!here && !engine::SceneManager::SceneExists(location->TargetScene())) {
      engine::Log::Warning("[MapBase] The location '" + location->AreaName() + "' is open but its scene '" +
                           location->TargetScene() + "' does not exist; it is not offered for travel.");
      continue;
    }
    visitableLocations.push_back(location);
    // This call also gives the place its pointer to the map, without which it ignores the pointer
    // and keeps its name hidden.
    location->SetValues(unselectedOpacity, selectedTweenTime, this, value == 2);
  }
  // If a place opens ahead of the selected one, the selection moves with it: selected at index 1,
  // one new entry before it, index becomes 2. A selected place that dropped out leaves the index
  // unchanged.
  if (selected && IndexOf(selected) >= 0) selectedLocationIndex = IndexOf(selected);
}

// Gives -1 for null as well as for a place not on offer, so a missing neighbour can be passed in
// directly.
int MapBase::IndexOf(const MapLocation* location) const {
  if (!location) return -1;
  auto it = std::find(visitableLocations.begin(), visitableLocations.end(), location);
  return it == visitableLocations.end() ? -1 : static_cast<int>(it - visitableLocations.begin());
}

// Falls back to 0 with an error in the log when the hero's area is not on the list. With an empty
// list 0 is still out of range, which SelectedLocation turns into null.
int MapBase::CurrentLocationIndex() const {
  auto* local = GameManagement::LocalManager::LocalManager::Instance();
  if (local) {
    for (std::size_t i = 0; i < visitableLocations.size(); ++i)
      if (visitableLocations[i]->AreaName() == local->CurrentArea()) return static_cast<int>(i);
  }
  engine::Log::Error(
      "[MapBase] Current scene is not a valid map location. Make sure LocalManager's current area corresponds "
      "to an actual location in the map or the associated location flag is non-zero.");
  return 0;
}

// The range check covers an empty list and an index left over from a longer one, so callers must
// expect null.
MapLocation* MapBase::SelectedLocation() const {
  if (selectedLocationIndex < 0 || selectedLocationIndex >= static_cast<int>(visitableLocations.size())) return nullptr;
  return visitableLocations[static_cast<std::size_t>(selectedLocationIndex)];
}

// Has to run after every change of the map sprite's alpha, which is why both fades call it on each
// update. It also resets names to their unselected level. Without a sprite the map counts as fully
// opaque.
void MapBase::ApplyMapOpacity() {
  float a = spriteRenderer ? spriteRenderer->color.a : 1.0f;
  for (auto& d : decorations)
    if (engine::SpriteRenderer* r = d.Get()) r->color = {1, 1, 1, a};
  for (MapLocation* location : allLocations) location->SetOpacity(a);
}

// Movement stops at once, but isMapUp waits for the end of the fade, so neither keys nor pointer
// can pick a place on a half-shown map. Only x follows the camera; y stays as Start set it.
void MapBase::TweenInAndOpenMap() {
  PlaySound("Open");
  SetMovement(false);
  HeroTrigger("map");
  engine::Camera* cam = engine::Camera::main();
  engine::Vec3 p = transform()->position();
  transform()->SetPosition({cam ? cam->transform()->position().x : p.x, p.y, 0});
  if (!mapAppearTween) {
    isMapUp = true;
    ApplyMapOpacity();
    return;
  }
  auto [move, fade] = mapAppearTween->TweenIn();
  // The tween callbacks hold a Ref instead of this, so a map destroyed in mid-fade turns them into
  // no-ops.
  engine::Ref<MapBase> self = this;
  fade.OnUpdate([self] {
    if (MapBase* m = self.Get()) m->ApplyMapOpacity();
  });
  fade.OnComplete([self] {
    if (MapBase* m = self.Get()) {
      m->ApplyMapOpacity();
      m->isMapUp = true;
    }
  });
}

// isMapUp drops before the fade begins, which shuts out further input and a second press on the
// close button. The hero can move again only when the fade has finished, or immediately if there
// is no tween.
void MapBase::TweenOutAndCloseMap() {
  PlaySound("Close");
  HeroTrigger("map");
  isMapUp = false;
  if (auto* local = GameManagement::LocalManager::LocalManager::Instance(); local && local->InteractionManager)
    local->InteractionManager->FinishedInteraction();
  engine::Ref<MapBase> self = this;
  auto finish = [self] {
    MapBase* m = self.Get();
    if (!m) return;
    // The pulse stops first: stopping it puts its name back at the unselected alpha, which the
    // map's own opacity (now 0) must then hide.
    if (MapLocation* selected = m->SelectedLocation()) selected->StopSineOpacityTweener();
    m->ApplyMapOpacity();
    SetMovement(true);
    engine::Vec3 p = m->transform()->position();
    // Undoes the shift to the camera's x made on opening.
    m->transform()->SetPosition({m->initialX, p.y, p.z});
  };
  if (!mapAppearTween) {
    finish();
    return;
  }
  auto [move, fade] = mapAppearTween->TweenOut();
  fade.OnUpdate([self] {
    if (MapBase* m = self.Get()) m->ApplyMapOpacity();
  });
  fade.OnComplete(finish);
}

// GoToLocation disables this component when a journey starts, so being enabled means the failure
// belongs to some other transition. Places are enabled again too, because a press disables the one
// that was chosen.
void MapBase::TravelFailed() {
  if (enabled()) return;  // this map was not travelling
  SetEnabled(true);
  for (MapLocation* location : allLocations) location->SetEnabled(true);
  TweenOutAndCloseMap();
}

void MapBase::Update() {
  if (!isMapUp) return;
  auto* gm = GameManagement::GameManager::Instance();
  GameManagement::InputManager* input = gm ? gm->InputManager : nullptr;
  if (!input) return;
  // With the mouse, hovering decides which name pulses. The keyboard selection is stopped only
  // once, on the switch; doing so every frame would also cut off the pulse of a selected place
  // under the pointer.
  if (input->CurrentInputMode() == GameManagement::InputMode::Mouse) {
    if (!switchedToMouse) {
      if (MapLocation* selected = SelectedLocation()) selected->StopSineOpacityTweener();
      switchedToMouse = true;
    }
    return;
  }
  HandleNavigation();
  if (!isMapUp || !enabled()) return;  // the Confirm of this frame may have closed or left it
  // Starts the pulse after opening and after a return from the mouse, both cases where no call to
  // Select has done it.
  if (MapLocation* selected = SelectedLocation(); selected && !selected->OpacityTweenerIsPlaying())
    selected->StartSineOpacityTweener();
  switchedToMouse = false;
}

// The old pulse must stop before the index changes, as SelectedLocation reads that index.
void MapBase::Select(int index) {
  if (MapLocation* old = SelectedLocation()) old->StopSineOpacityTweener();
  selectedLocationIndex = index;
  if (MapLocation* now = SelectedLocation()) now->StartSineOpacityTweener();
  PlaySound("Selection");
}

// Relies on Update having checked the game manager and its input manager; neither is tested here.
void MapBase::HandleNavigation() {
  auto* gm = GameManagement::GameManager::Instance();
  GameManagement::InputManager* input = gm->InputManager;
  int h = input->GetAxisDown("horizontal");
  int v = input->GetAxisDown("vertical");
  MapLocation* current = SelectedLocation();
  if ((h != 0 || v != 0) && current) {
    // The first that applies wins; a neighbour that cannot be selected counts as absent.
    int next = -1;
    // Horizontal goes before vertical. With right and up pressed together, the right neighbour is
    // taken if it can be visited, otherwise the upper one.
    if (h == -1 && IndexOf(current->Left()) >= 0) next = IndexOf(current->Left());
    else if (h == 1 && IndexOf(current->Right()) >= 0) next = IndexOf(current->Right());
    else if (v == -1 && IndexOf(current->Down()) >= 0) next = IndexOf(current->Down());
    else if (v == 1 && IndexOf(current->Up()) >= 0) next = IndexOf(current->Up());
    if (next >= 0) Select(next);
  }
  // Read after the direction keys, so a direction and Confirm in the same frame act on the newly
  // selected place.
  if (input->GetButtonDown(GameManagement::InputAction::Confirm))
    if (MapLocation* selected = SelectedLocation()) GoToLocation(selected);
}

void MapBase::GoToLocation(MapLocation* target) {
  if (!target) return;
  auto* local = GameManagement::LocalManager::LocalManager::Instance();
  if (local && target->AreaName() == local->CurrentArea()) {
    TweenOutAndCloseMap();
    return;
  }
  // On a touch screen the tapped place need not be the selected one, so the pulses of all the
  // others are stopped and only the target can keep its own.
  if (GameManagement::GlobalFlags::IS_MOBILE())
    for (MapLocation* location : visitableLocations)
      if (location != target) location->StopSineOpacityTweener();
  PlaySound("Footsteps");
  auto* gm = GameManagement::GameManager::Instance();
  if (gm && gm->SceneTransition)
    gm->SceneTransition->TransitionFennowToScene(
        target->TargetScene(), {target->TargetPosition().x, target->TargetPosition().y, 0}, target->FlippedAtTarget());
  else engine::Log::Error("[MapBase] No scene transition service to travel with.");
  // The marker travels at constant average speed: 200 units at a speed of 400 take 0.5 seconds. A
  // speed of zero or less gives duration 0 and avoids the division.
  if (engine::GameObject* m = marker.Get()) {
    engine::Vec3 to = target->MarkerPosition();
    engine::Vec3 from = m->transform()->position();
    float distance = (to - from).xy().Length();
    float duration = markerTweenSpeed > 0 ? distance / markerTweenSpeed : 0.0f;
    engine::Tweens::Move(m->transform(), to, duration).SetEase(markerTweenType).SetLink(m);
  }
  // Marks the map as travelling: PointerDown on a place checks this state, and TravelFailed
  // recognises its own journey by it.
  SetEnabled(false);
}

}  // namespace fennow::Map
