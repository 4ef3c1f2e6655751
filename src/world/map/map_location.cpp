/*
 * Draws one place on the map and turns pointer events into calls on the map. The map hands over
 * its values first; until then a place has no map pointer, does not react to the pointer and keeps
 * its name hidden. The name pulse is a single looping tween, created paused and then only played
 * or rewound, with a ring shown alongside it. The name child forwards its events to the place, and
 * the close button copies the map's alpha and closes the map.
 */
#include "src/world/map/map_location.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "src/core/global_flags.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"
#include "src/world/map/map_base.h"

namespace fennow::Map {
namespace {
bool MouseMode() {
  auto* gm = GameManagement::GameManager::Instance();
  return gm && gm->InputManager && gm->InputManager->CurrentInputMode() == GameManagement::InputMode::Mouse;
}
}  // namespace

void MapLocation::Awake() { FindParts(); }

// Called from most entry points because the map may set names or opacity before this component has
// woken. Once nameSprite is found the early return also keeps the mobile enlargement from being
// applied twice.
void MapLocation::FindParts() {
  if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (nameSprite) return;
  engine::Transform* name = transform()->Find("Name");
  if (!name) return;
  nameSprite = name->gameObject()->GetComponent<engine::SpriteRenderer>();
  nameText = name->gameObject()->GetComponentInChildren<engine::TextLabel>(true);
  if (engine::Transform* ring = name->GetChild(0)) circle = ring->gameObject();
  if (GameManagement::GlobalFlags::IS_MOBILE()) {
    engine::Vec3 s = name->localScale();
    name->SetLocalScale({s.x * 1.4f, s.y * 1.4f, s.z});
  }
}

void MapLocation::Start() {
  FindParts();
  // One frame later, so the map has handed over its pulse period.
  StartRoutine([](MapLocation* self) -> engine::Routine {
    co_await engine::NextFrame();
    if (!self->nameSprite) co_return;
    // Each leg lasts selectedTweenTime, so 0.3 gives a full pulse of 0.6 seconds. Going through
    // SetNameAlpha keeps plate and text at the same alpha.
    self->nameSineOpacityTweener =
        engine::Tweens::Fade([self] { return self->nameSprite->color; },
                             [self](engine::Color c) { self->SetNameAlpha(c.a); }, 1.0f, self->selectedTweenTime)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetLink(self->gameObject());
    // Looping tweens would run at once; this one has to wait until the place is selected or
    // hovered.
    self->nameSineOpacityTweener.Pause();
  }(this));
}

engine::Vec3 MapLocation::MarkerPosition() const { return transform()->position() + relativeMarkerPosition; }

void MapLocation::SetValues(float opacity, float time, MapBase* map, bool visited) {
  unselectedOpacity = opacity;
  selectedTweenTime = time;
  mapBase = map;
  hasVisited = visited;
}

// The plate is reset to white, while the text keeps its colour and changes only in alpha.
void MapLocation::SetNameAlpha(float a) {
  if (nameSprite) nameSprite->color = {1, 1, 1, a};
  if (nameText) nameText->color.a = a;
}

// The two alphas multiply. With the map at 0.5, an unvisited place at 0.08 is drawn at 0.04, and a
// name with unselected opacity 0.5 at 0.25.
void MapLocation::SetOpacity(float a) {
  FindParts();
  float v = hasVisited ? 1.0f : unvisitedOpacity;
  engine::Color own{1, 1, 1, v * a};
  if (spriteRenderer) spriteRenderer->color = own;
  // A location the map never handed its values to keeps a hidden name.
  if (mapBase) SetNameAlpha(unselectedOpacity * a);
  for (auto& d : decorations)
    if (engine::SpriteRenderer* r = d.Get()) r->color = own;
}

// Before the routine in Start has built the tween only the ring appears. The start value is set
// again here because the tween was built from whatever colour the name had then.
void MapLocation::StartSineOpacityTweener() {
  FindParts();
  if (nameSineOpacityTweener.IsActive()) {
    nameSineOpacityTweener.SetStartValue(engine::Color{1, 1, 1, unselectedOpacity});
    nameSineOpacityTweener.Play();
  }
  if (circle) circle->SetActive(true);
}

void MapLocation::StopSineOpacityTweener() {
  FindParts();
  if (nameSineOpacityTweener.IsActive()) {
    nameSineOpacityTweener.Rewind();
    nameSineOpacityTweener.Pause();
  }
  // Ignores the map's own opacity, so a caller that is hiding the map must apply that opacity
  // afterwards.
  SetNameAlpha(unselectedOpacity);
  if (circle) circle->SetActive(false);
}

bool MapLocation::OpacityTweenerIsPlaying() const { return nameSineOpacityTweener.IsPlaying(); }
bool MapLocation::CircleShown() const { return circle && circle->activeSelf(); }

void MapLocation::SetName(const std::string& spritePath, const std::string& text) {
  FindParts();
  if (nameSprite && !spritePath.empty()) nameSprite->SetSpritePath(spritePath);
  if (nameText && !text.empty()) nameText->SetText(text);
}

// Hover counts only in mouse mode; with keys the map itself decides which name pulses.
void MapLocation::PointerEnter() {
  if (MouseMode() && mapBase && mapBase->IsMapUp()) StartSineOpacityTweener();
}
void MapLocation::PointerExit() {
  if (MouseMode() && mapBase && mapBase->IsMapUp()) StopSineOpacityTweener();
}
// Does not ask for mouse mode, so touch works too. A map that is closed, fading or already
// travelling ignores the press, as does a place that is not on offer.
void MapLocation::PointerDown() {
  if (!mapBase || !mapBase->IsMapUp() || !mapBase->enabled() || !mapBase->IsVisitable(this)) return;
  mapBase->GoToLocation(this);
  // A tap has no hover before it, so the pulse starts here unless the ring shows that it is
  // already running.
  if (GameManagement::GlobalFlags::IS_MOBILE() && !CircleShown()) StartSineOpacityTweener();
  SetEnabled(false);
}

// ---- the name child ----

void MapLocationName::Awake() {
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (engine::Transform* p = transform()->parent()) parentScript = p->gameObject()->GetComponent<MapLocation>();
}
// An alpha of exactly 0 means the name is hidden, and a hidden name must not catch the pointer.
bool MapLocationName::Shows() const { return parentScript && spriteRenderer && spriteRenderer->color.a != 0; }
void MapLocationName::OnPointerEnter(const engine::PointerEventData&) {
  if (Shows()) parentScript->PointerEnter();
}
void MapLocationName::OnPointerExit(const engine::PointerEventData&) {
  if (Shows()) parentScript->PointerExit();
}
// The place is called directly, so its enabled state has to be tested here.
void MapLocationName::OnPointerDown(const engine::PointerEventData&) {
  if (Shows() && parentScript->enabled()) parentScript->PointerDown();
}

// ---- the close button ----

void MapCloseButton::Awake() {
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  mapBase = gameObject()->GetComponentInParent<MapBase>(true);
  if (engine::Transform* p = transform()->parent())
    mapBaseRenderer = p->gameObject()->GetComponent<engine::SpriteRenderer>();
  if (GameManagement::GlobalFlags::IS_MOBILE()) {
    engine::Vec3 s = transform()->localScale();
    transform()->SetLocalScale({s.x * 1.4f, s.y * 1.4f, s.z});
  }
}
// Copied every frame, so the button fades together with the map without a tween of its own.
void MapCloseButton::Update() {
  if (spriteRenderer && mapBaseRenderer) spriteRenderer->color.a = mapBaseRenderer->color.a;
}
void MapCloseButton::OnPointerDown(const engine::PointerEventData&) {
  if (mapBase && mapBase->IsMapUp()) mapBase->TweenOutAndCloseMap();
}

}  // namespace fennow::Map
