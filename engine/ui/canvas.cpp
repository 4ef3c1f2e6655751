/*
 * Draws a tree of interface objects by walking the transforms below a canvas depth first, passing
 * the faded alpha down as it goes. The signature walk follows the same hierarchy and records the
 * states that decide what gets drawn. EffectiveScale gives both the layout and the reported size
 * their factor, so the two agree. Registration with Graphics follows enabling and disabling, and
 * one flag keeps it paired.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_signature.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

void DrawSubtree(Transform* t, DrawContext& ctx, float alpha, bool root) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy() || go->IsDestroyed()) return;
  if (auto* group = go->GetComponent<CanvasGroup>(); group && group->enabled())
    alpha = (group->ignoreParentGroups ? 1.0f : alpha) * group->alpha;
  // Leaves before ctx.alpha changes and before the children, so a group below with
  // ignoreParentGroups stays hidden too.
  if (alpha <= 0.002f) return;
  const float saved = ctx.alpha;
  ctx.alpha = alpha;
  for (const auto& c : go->components()) {
    auto* d = dynamic_cast<Drawable*>(c.get());
    if (!d || !d->isActiveAndEnabled()) continue;
    // The walk starts at the canvas's own object, so drawing a canvas here would make the root
    // call itself without end.
    if (dynamic_cast<Canvas*>(d)) continue;  // nested canvases are just groups of their parent
    d->Draw(ctx);
  }
  for (Transform* child : t->children()) DrawSubtree(child, ctx, alpha, false);
  ctx.alpha = saved;
  (void)root;
}

void SignSubtree(const Transform* t, DrawSignature& sig) {
  const GameObject* go = t->gameObject();
  sig.Add(go);
  sig.Add(go->activeInHierarchy());
  // The flag is already in, so switching the object on changes the signature; nothing below an
  // inactive object is drawn.
  if (!go->activeInHierarchy()) return;
  if (auto* group = go->GetComponent<CanvasGroup>()) {
    sig.Add(group->enabled());
    sig.Add(group->alpha);
    sig.Add(group->ignoreParentGroups);
  }
  for (const auto& c : go->components())
    if (auto* d = dynamic_cast<const Drawable*>(c.get()); d && !dynamic_cast<const Canvas*>(d)) {
      sig.Add(d->isActiveAndEnabled());
      if (d->isActiveAndEnabled()) d->AddToSignature(sig);
    }
  for (const Transform* child : t->children()) SignSubtree(child, sig);
}

}  // namespace

void Canvas::AddToSignature(DrawSignature& sig) const {
  sig.Add(renderMode);
  sig.Add(sortOrder);
  sig.Add(transform()->version());
  if (gameObject()) SignSubtree(transform(), sig);
}

float Canvas::EffectiveScale() const {
  if (!isScreenSpace()) return 1.0f;
  if (!scaleWithScreenSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  float w = static_cast<float>(Graphics::screenWidth()), h = static_cast<float>(Graphics::screenHeight());
  float rw = referenceResolution.x > 0 ? referenceResolution.x : 1280.0f;
  float rh = referenceResolution.y > 0 ? referenceResolution.y : 720.0f;
  float m = mathf::Clamp01(matchWidthOrHeight);
  // A 2560 by 720 screen against 1280 by 720 has logs 1 and 0; a match of 0.5 gives 2^0.5, about
  // 1.41.
  return std::exp2(mathf::Lerp(std::log2(w / rw), std::log2(h / rh), m));
}

Vec2 Canvas::size() const {
  if (!isScreenSpace()) {
    // A world-space canvas is as big as its own rectangle, or the reference size without one.
    if (gameObject())
      if (const auto* rt = gameObject()->GetComponent<RectTransform>()) return rt->size;
    return referenceResolution;
  }
  float s = EffectiveScale();
  return {static_cast<float>(Graphics::screenWidth()) / s, static_cast<float>(Graphics::screenHeight()) / s};
}

void Canvas::UpdateLayout() {
  if (!isScreenSpace() || !gameObject()) return;
  Transform* t = transform();
  Vec3 p{Graphics::screenWidth() * 0.5f, Graphics::screenHeight() * 0.5f, 0};
  float s = EffectiveScale();
  if (t->position() != p) t->SetPosition(p);
  if (t->lossyScale() != Vec3{s, s, 1}) {
    // With the local scale at 1, lossyScale is what the ancestors contribute: for s 1.5 under an
    // inherited 2, the local scale becomes 0.75. A zero axis is not divided by.
    t->SetLocalScale({1, 1, 1});
    Vec3 inherited = t->lossyScale();
    t->SetLocalScale({inherited.x != 0 ? s / inherited.x : s, inherited.y != 0 ? s / inherited.y : s, 1});
  }
  if (t->rotation() != 0) t->SetRotation(0);
}

ViewMapping Canvas::ScreenMapping() const {
  ViewMapping m;
  float w = static_cast<float>(Graphics::screenWidth()), h = static_cast<float>(Graphics::screenHeight());
  m.viewport = {0, 0, w, h};
  m.center = {w * 0.5f, h * 0.5f};
  m.pixelsPerUnit = 1.0f;
  return m;
}

void Canvas::Draw(DrawContext& ctx) {
  if (!gameObject()) return;
  DrawSubtree(transform(), ctx, ctx.alpha, true);
}

Rect Canvas::Bounds() const {
  if (!gameObject()) return {};
  Vec2 sz = size();
  Vec3 s = transform()->lossyScale();
  Vec2 p = transform()->position().xy();
  // The position is the centre, so half the scaled size is taken off: 1280 by 720 at scale 1.5
  // around (960, 540) gives (0, 0, 1920, 1080).
  return {p.x - sz.x * s.x * 0.5f, p.y - sz.y * s.y * 0.5f, sz.x * s.x, sz.y * s.y};
}

Canvas::~Canvas() {
  if (registeredCanvas_) Graphics::Unregister(this);
}

void Canvas::LateUpdate() { UpdateLayout(); }

void Canvas::OnEnable() {
  Drawable::OnEnable();
  if (!registeredCanvas_) {
    Graphics::Register(this);
    registeredCanvas_ = true;
  }
}
void Canvas::OnDisable() {
  Drawable::OnDisable();
  if (registeredCanvas_) {
    Graphics::Unregister(this);
    registeredCanvas_ = false;
  }
}
// The flag is cleared on the first pass, so a canvas disabled earlier is not unregistered twice.
void Canvas::OnDestroy() { OnDisable(); }

}  // namespace engine
