/*
 * Works out element rectangles from the transform hierarchy. A stretched or off-centre anchored
 * element needs its parent's rectangle, which may need its own parent's, so the calls recurse
 * upwards until a Canvas, a root or an element that needs no parent. Nothing is cached, so a
 * result reflects the hierarchy at the time of the call.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Rect ParentRect(const GameObject* go) {
  const Transform* parent = go->transform()->parent();
  if (!parent) return {};
  const GameObject* p = parent->gameObject();
  if (auto* canvas = p->GetComponent<Canvas>()) return canvas->Bounds();
  return RectTransform::SpaceRect(p);
}

}  // namespace

Vec2 RectTransform::PivotPoint(const GameObject* go) {
  if (!go) return {};
  Vec2 p = go->transform()->position().xy();
  const auto* rt = go->GetComponent<RectTransform>();
  if (rt && !rt->stretch && (rt->anchor.x != 0.5f || rt->anchor.y != 0.5f)) {
    Rect pr = ParentRect(go);
    // Anchor (1, 0) in an 800 x 600 parent adds (400, -300).
    p += Vec2{(rt->anchor.x - 0.5f) * pr.width, (rt->anchor.y - 0.5f) * pr.height};
  }
  return p;
}

Rect RectTransform::SpaceRect(const GameObject* go) {
  if (!go) return {};
  const auto* rt = go->GetComponent<RectTransform>();
  Vec3 s = go->transform()->lossyScale();
  if (rt && rt->stretch) {
    Rect pr = ParentRect(go);
    // Offset by the local position (in the parent's scale), grow by the margin.
    const Transform* parent = go->transform()->parent();
    Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
    Vec3 lp = go->transform()->localPosition();
    // A negative size insets: -20 at scale 1 in a 200-wide parent moves the left edge in by 10 and
    // leaves 180.
    float mx = rt->size.x * std::fabs(s.x), my = rt->size.y * std::fabs(s.y);
    return {pr.x + lp.x * ps.x - mx * 0.5f, pr.y + lp.y * ps.y - my * 0.5f, pr.width + mx, pr.height + my};
  }
  Vec2 size = rt ? rt->size : Vec2{100, 100};
  Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
  float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
  Vec2 p = PivotPoint(go);
  return {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
}

}  // namespace engine
