/*
 * Tweens the alpha of sprites, labels and images together, and the scale of a separate list of
 * objects. Fades and scales keep their own handle lists, so a new fade cancels only earlier fades
 * and a new scale only earlier scales. Awake records resting scales by position in scalable and
 * ResetScale reads them back by the same index, so the list's order must not change in between.
 */
#include "src/ui/modal_animation_tools.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace fennow::UI {

void ModalAnimationTools::Awake() {
  originalScale.clear();
  // An empty reference still gets an entry, which keeps the indexes of the two lists matched.
  for (const auto& s : scalable) originalScale.push_back(s ? s->transform()->localScale() : engine::Vec3{1, 1, 1});
}

void ModalAnimationTools::KillFades() {
  for (const auto& h : fades_) h.Kill();
  fades_.clear();
}
void ModalAnimationTools::KillScales() {
  for (const auto& h : scales) h.Kill();
  scales.clear();
}

void ModalAnimationTools::FadeToValue(float target) {
  if (target == kDefaultOpacity) target = defaultOpacity;
  KillFades();
  auto keep = [&](engine::TweenHandle h) { fades_.push_back(h.SetEase(tweenEase)); };
  for (const auto& s : sprites)
    if (auto* r = s.Get()) keep(engine::Tweens::Fade(r, target, tweenDuration));
  for (const auto& t : texts)
    if (auto* l = t.Get()) keep(engine::Tweens::Fade(l, target, tweenDuration));
  for (const auto& i : uiImages)
    if (auto* img = i.Get()) keep(engine::Tweens::Fade(img, target, tweenDuration));
}

void ModalAnimationTools::ScaleAll(engine::Vec3 target) {
  // Zero therefore cannot be used to shrink objects to nothing: with the default settings
  // ScaleAll({0, 0, 0}) grows them to 1.1, 1.1, 1.
  if (target.x == 0 && target.y == 0 && target.z == 0) target = defaultScale;
  KillScales();
  for (const auto& s : scalable)
    if (auto* go = s.Get())
      scales.push_back(engine::Tweens::Scale(go->transform(), target, tweenDuration).SetEase(tweenEase));
}

void ModalAnimationTools::ResetScale() {
  KillScales();
  for (std::size_t i = 0; i < scalable.size(); ++i) {
    auto* go = scalable[i].Get();
    if (!go) continue;
    // Objects appended after Awake have no recorded scale and go to 1.
    engine::Vec3 to = i < originalScale.size() ? originalScale[i] : engine::Vec3{1, 1, 1};
    scales.push_back(engine::Tweens::Scale(go->transform(), to, tweenDuration).SetEase(tweenEase));
  }
}

void ModalAnimationTools::HideAll() {
  // A fade still running would overwrite the zeros set below.
  KillFades();
  for (const auto& s : sprites)
    if (auto* r = s.Get()) r->color.a = 0;
  for (const auto& t : texts)
    if (auto* l = t.Get()) l->color.a = 0;
  for (const auto& i : uiImages)
    if (auto* img = i.Get()) img->color.a = 0;
}

}  // namespace fennow::UI
