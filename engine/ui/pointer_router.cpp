#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

struct Tracked {
  int id = 0;
  Ref<GameObject> enter;
  Ref<GameObject> press;
  Vec2 pressPosition;
  bool overUi = false;
};
std::vector<Tracked>& Tracks() {
  static std::vector<Tracked> t;
  return t;
}

// Candidates of one canvas in drawing order (the last drawn is on top).
void Collect(GameObject* go, std::vector<GameObject*>& out) {
  if (!go->activeInHierarchy() || go->IsDestroyed()) return;
  if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return;
  out.push_back(go);
  for (Transform* child : go->transform()->children()) Collect(child->gameObject(), out);
}

bool HitsElement(GameObject* go, Vec2 p) {
  for (const auto& c : go->components()) {
    if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c.get())) {
      if (g->raycastTarget && g->rect().Contains(p)) return true;
    } else if (auto* col = dynamic_cast<Collider2D*>(c.get())) {
      if (col->OverlapPoint(p)) return true;
    }
  }
  return false;
}

GameObject* HitCanvas(Canvas* canvas, Vec2 p) {
  std::vector<GameObject*> objects;
  Collect(canvas->gameObject(), objects);
  for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    if (HitsElement(*it, p)) return *it;
  return nullptr;
}

// The object that hears the hooks for a hit: itself, or the nearest ancestor with a Selectable.
GameObject* EventTarget(GameObject* hit) {
  if (!hit || hit->GetComponent<Selectable>()) return hit;
  for (Transform* t = hit->transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Selectable>()) return t->gameObject();
  return hit;
}

template <typename Hook>
void Send(GameObject* target, const PointerEventData& data, Hook hook) {
  if (!target) return;
  std::vector<Ref<Component>> comps;
  for (const auto& c : target->components()) comps.emplace_back(c.get());
  for (auto& ref : comps) {
    Component* c = ref.Get();
    if (!c || c->IsDestroyed() || !target->activeInHierarchy()) continue;
    (c->*hook)(data);
  }
}

void SetEnter(Tracked& t, GameObject* target, const PointerEventData& base) {
  GameObject* old = t.enter.Get();
  if (old == target) return;
  PointerEventData data = base;
  data.pointerEnter = target;
  if (old) Send(old, data, &Component::OnPointerExit);
  t.enter = target;
  if (target) Send(target, data, &Component::OnPointerEnter);
}

}  // namespace

bool PointerRouter::ScreenToSpace(const GameObject* go, Vec2 screen, Vec2* out) {
  if (!go) return false;
  const Canvas* canvas = nullptr;
  for (const Transform* t = go->transform(); t && !canvas; t = t->parent())
    canvas = t->gameObject()->GetComponent<Canvas>();
  // The root canvas decides.
  while (canvas && canvas->canvas()) canvas = canvas->canvas();
  if (canvas && canvas->isScreenSpace()) {
    *out = canvas->ScreenMapping().FromScreen(screen);
    return true;
  }
  Camera* cam = Camera::main();
  if (!cam) return false;
  *out = cam->ScreenToWorldPoint(screen).xy();
  return true;
}

GameObject* PointerRouter::Hit(Vec2 screen, Vec2* spacePoint) {
  // Screen-space canvases, topmost first.
  std::vector<Canvas*> overlays, worlds;
  for (Canvas* c : Graphics::canvases()) {
    if (!c->isActiveAndEnabled() || c->canvas()) continue;
    (c->isScreenSpace() ? overlays : worlds).push_back(c);
  }
  std::stable_sort(overlays.begin(), overlays.end(), [](Canvas* a, Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder > b->sortOrder;
    return a->creationIndex() > b->creationIndex();
  });
  for (Canvas* c : overlays) {
    c->UpdateLayout();
    Vec2 p = c->ScreenMapping().FromScreen(screen);
    if (GameObject* hit = HitCanvas(c, p)) {
      if (spacePoint) *spacePoint = p;
      return hit;
    }
  }
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  Vec2 world = cam->ScreenToWorldPoint(screen).xy();
  if (!cam->pixelRect().Contains(screen)) return nullptr;
  // World-space canvases, in reverse draw order.
  if (!worlds.empty()) {
    std::vector<Drawable*> list = Graphics::SortedDrawList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      auto* c = dynamic_cast<Canvas*>(*it);
      if (!c || std::find(worlds.begin(), worlds.end(), c) == worlds.end()) continue;
      if (GameObject* hit = HitCanvas(c, world)) {
        if (spacePoint) *spacePoint = world;
        return hit;
      }
    }
  }
  // World objects with colliders (not those inside canvases).
  if (PhysicsWorld* physics = PhysicsWorld::Current()) {
    for (Collider2D* col : physics->OverlapPointAll(world)) {
      GameObject* go = col->gameObject();
      if (go->GetComponentInParent<Canvas>()) continue;
      if (spacePoint) *spacePoint = world;
      return go;
    }
  }
  return nullptr;
}

void PointerRouter::Route(const std::vector<Pointer>& pointers) {
  auto& tracks = Tracks();
  // Pointers that vanished without an up: lift them quietly (up, no click).
  for (auto it = tracks.begin(); it != tracks.end();) {
    bool present = std::any_of(pointers.begin(), pointers.end(), [&](const Pointer& p) { return p.id == it->id; });
    if (present) {
      ++it;
      continue;
    }
    PointerEventData data;
    data.pointerId = it->id;
    if (GameObject* press = it->press.Get()) Send(press, data, &Component::OnPointerUp);
    Tracked t = *it;
    it = tracks.erase(it);
    SetEnter(t, nullptr, data);
  }
  for (const Pointer& p : pointers) {
    auto found = std::find_if(tracks.begin(), tracks.end(), [&](const Tracked& t) { return t.id == p.id; });
    if (found == tracks.end()) {
      if (!p.down && !p.held) continue;  // an up we never saw go down
      tracks.push_back({p.id, {}, {}, p.position, false});
      found = tracks.end() - 1;
    }
    Tracked& t = *found;
    Vec2 space;
    GameObject* hit = Hit(p.position, &space);
    GameObject* target = EventTarget(hit);
    t.overUi = hit && hit->GetComponentInParent<Canvas>() != nullptr;
    PointerEventData data;
    data.pointerId = p.id;
    data.position = p.position;
    data.pressPosition = p.down ? p.position : p.pressPosition;
    data.delta = p.delta;
    data.spacePosition = space;
    data.held = p.held;
    data.pointerEnter = target;

    SetEnter(t, target, data);
    if (p.down) {
      t.press = target;
      t.pressPosition = p.position;
      data.pointerPress = target;
      Send(target, data, &Component::OnPointerDown);
    } else if (p.held) {
      if (GameObject* press = t.press.Get()) {
        data.pointerPress = press;
        Vec2 pressSpace;
        if (ScreenToSpace(press, p.position, &pressSpace)) data.spacePosition = pressSpace;
        for (const auto& c : press->components())
          if (auto* d = dynamic_cast<DragHandler*>(c.get()); d && !c->IsDestroyed()) d->OnPointerDrag(data);
      }
    }
    if (p.up) {
      GameObject* press = t.press.Get();
      data.pointerPress = press;
      data.held = false;
      if (press) {
        Send(press, data, &Component::OnPointerUp);
        if (press == target) Send(press, data, &Component::OnPointerClick);
      }
      t.press = nullptr;
      if (!p.held) {
        // The finger left the screen: whatever it was over is exited.
        Tracked copy = t;
        tracks.erase(std::find_if(tracks.begin(), tracks.end(), [&](const Tracked& x) { return x.id == p.id; }));
        SetEnter(copy, nullptr, data);
      }
    }
  }
}

bool PointerRouter::IsOverUi(int pointerId) {
  for (const Tracked& t : Tracks())
    if (t.id == pointerId) return t.overUi;
  return false;
}

void PointerRouter::Reset() { Tracks().clear(); }

void PointerRouter::Install() {
  Engine* engine = Engine::TryGet();
  if (!engine) return;
  Reset();
  engine->AddHook(FrameStage::InputUpdate, [] {
    if (InputSystem* input = InputSystem::TryGet()) Route(input->pointers().All());
  });
}

}  // namespace engine
