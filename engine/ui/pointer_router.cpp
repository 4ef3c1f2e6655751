#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/input/script_runner.h"
#include "engine/object/world.h"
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

// Below this a drawing shows nothing (the canvas does not draw it either).
constexpr float kInvisible = 0.002f;

// The alpha the canvas groups above an object give it (1 outside any group).
float ParentGroupAlpha(const GameObject* go) {
  float alpha = 1.0f;
  for (const Transform* t = go->transform()->parent(); t; t = t->parent()) {
    auto* g = t->gameObject()->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    alpha *= g->alpha;
    if (g->ignoreParentGroups) break;
  }
  return alpha;
}

bool Shows(const Drawable* d, float groupAlpha) {
  if (!d->isActiveAndEnabled() || dynamic_cast<const Canvas*>(d)) return false;
  return d->Opacity() * groupAlpha > kInvisible && d->Bounds().width > 0;
}

// What an object and everything below it draws: whether there is any drawing at all, whether
// any of it shows, and (for world objects) the highest place in the world draw list of what shows.
struct Looks {
  bool anyDrawable = false;
  bool shows = false;
  int topRank = -1;
};
void Look(const GameObject* go, float groupAlpha, const std::unordered_map<const Drawable*, int>* ranks, Looks& out) {
  if (!go->activeInHierarchy() || go->IsDestroyed()) return;
  if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled())
    groupAlpha = (g->ignoreParentGroups ? 1.0f : groupAlpha) * g->alpha;
  for (const auto& c : go->components()) {
    auto* d = dynamic_cast<const Drawable*>(c.get());
    if (!d || c->IsDestroyed() || dynamic_cast<const Canvas*>(d)) continue;
    out.anyDrawable = true;
    if (!Shows(d, groupAlpha)) continue;
    out.shows = true;
    if (ranks)
      if (auto it = ranks->find(d); it != ranks->end()) out.topRank = std::max(out.topRank, it->second);
  }
  for (const Transform* child : go->transform()->children()) Look(child->gameObject(), groupAlpha, ranks, out);
}

// Candidates of one canvas in drawing order (the last drawn is on top). A subtree faded out by
// its group, or one that blocks no pointers, is left out.
// Each candidate is kept with the alpha the groups above it give it.
void Collect(GameObject* go, float parentAlpha, std::vector<std::pair<GameObject*, float>>& out) {
  if (!go->activeInHierarchy() || go->IsDestroyed()) return;
  float alpha = parentAlpha;
  if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
    if (!g->blocksRaycasts) return;
    alpha = (g->ignoreParentGroups ? 1.0f : alpha) * g->alpha;
    if (alpha <= kInvisible) return;
  }
  out.emplace_back(go, parentAlpha);
  for (Transform* child : go->transform()->children()) Collect(child->gameObject(), alpha, out);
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

// An element counts only while something of it shows: a transparent hit area counts through the
// labels and pictures it holds, a closed window's rows (all faded to nothing) do not. Hit areas
// that hold no drawing at all are invisible on purpose and always count.
bool Visible(const GameObject* go, float parentAlpha) {
  Looks looks;
  Look(go, parentAlpha, nullptr, looks);
  return looks.shows || !looks.anyDrawable;
}

GameObject* HitCanvas(Canvas* canvas, Vec2 p) {
  std::vector<std::pair<GameObject*, float>> objects;
  Collect(canvas->gameObject(), 1.0f, objects);
  for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    if (HitsElement(it->first, p) && Visible(it->first, it->second)) return it->first;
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

namespace {
void DrawnArea(const GameObject* go, bool deep, Rect* area, bool* any) {
  if (!go->activeInHierarchy()) return;
  for (const auto& c : go->components()) {
    auto* d = dynamic_cast<const Drawable*>(c.get());
    if (!d || !d->isActiveAndEnabled() || dynamic_cast<const Canvas*>(d)) continue;
    Rect r = d->Bounds();
    if (r.width <= 0 || r.height <= 0) continue;
    if (!*any) {
      *area = r;
    } else {
      const float x1 = std::max(area->x + area->width, r.x + r.width),
                  y1 = std::max(area->y + area->height, r.y + r.height);
      area->x = std::min(area->x, r.x);
      area->y = std::min(area->y, r.y);
      area->width = x1 - area->x;
      area->height = y1 - area->y;
    }
    *any = true;
  }
  if (deep)
    for (const Transform* child : go->transform()->children()) DrawnArea(child->gameObject(), true, area, any);
}
}  // namespace

bool PointerRouter::ScreenPointOf(const GameObject* go, Vec2* out) {
  if (!go) return false;
  const Canvas* canvas = nullptr;
  for (const Transform* t = go->transform(); t && !canvas; t = t->parent())
    canvas = t->gameObject()->GetComponent<Canvas>();
  while (canvas && canvas->canvas()) canvas = canvas->canvas();
  if (canvas && canvas->isScreenSpace()) const_cast<Canvas*>(canvas)->UpdateLayout();
  Rect area;
  bool any = false;
  DrawnArea(go, false, &area, &any);
  if (!any) DrawnArea(go, true, &area, &any);
  Vec2 point = any ? area.Center() : go->transform()->position().xy();
  if (canvas && canvas->isScreenSpace()) {
    // A canvas element's transform position is in screen pixels, y up; its drawing's bounds are
    // in the canvas's own space.
    *out = any ? canvas->ScreenMapping().ToScreen(point)
               : Vec2{point.x, static_cast<float>(Graphics::screenHeight()) - point.y};
    return true;
  }
  Camera* cam = Camera::main();
  if (!cam) return false;
  *out = cam->WorldToScreenPoint({point.x, point.y, 0});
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
  // World-space canvases and world objects with colliders (not those inside canvases) compete
  // by the world draw list: what is drawn last is on top. A collider counts through what its
  // object and the objects below it draw, and not at all while that all shows nothing; a
  // collider with no drawing anywhere below it is an invisible hit area under everything drawn.
  PhysicsWorld* physics = PhysicsWorld::Current();
  std::vector<Collider2D*> colliders;
  if (physics) colliders = physics->OverlapPointAll(world);
  // The draw list is only needed when there is more than one candidate to rank.
  std::unordered_map<const Drawable*, int> ranks;
  if (!worlds.empty() || colliders.size() > 1) {
    std::vector<Drawable*> list = Graphics::SortedDrawList();
    ranks.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) ranks.emplace(list[i], static_cast<int>(i));
  }
  GameObject* best = nullptr;
  int bestRank = -2;
  for (Canvas* c : worlds) {
    auto it = ranks.find(c);
    if (it == ranks.end() || it->second <= bestRank) continue;
    if (GameObject* hit = HitCanvas(c, world)) {
      best = hit;
      bestRank = it->second;
    }
  }
  for (Collider2D* col : colliders) {
    GameObject* go = col->gameObject();
    if (go->GetComponentInParent<Canvas>()) continue;
    Looks looks;
    Look(go, ParentGroupAlpha(go), &ranks, looks);
    if (looks.anyDrawable && !looks.shows) continue;
    const int rank = looks.anyDrawable ? looks.topRank : -1;
    if (rank > bestRank) {
      best = go;
      bestRank = rank;
    }
  }
  if (best && spacePoint) *spacePoint = world;
  return best;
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
  ScriptRunner::SetDefaultObjectToScreen([](const std::string& path) -> std::optional<Vec2> {
    Engine* e = Engine::TryGet();
    GameObject* go = e ? e->world().Find(path) : nullptr;
    Vec2 at;
    if (!go || !ScreenPointOf(go, &at)) return std::nullopt;
    return at;
  });
  engine->AddHook(FrameStage::InputUpdate, [] {
    if (InputSystem* input = InputSystem::TryGet()) Route(input->pointers().All());
  });
}

}  // namespace engine
