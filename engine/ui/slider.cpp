/*
 * Maps a pointer's x within the slider's rectangle to a value and shows that value. Presses, drags
 * and Start all end in SetValue, which limits the value, then refreshes the fill and handle.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::normalizedValue() const {
  // An empty or reversed range reads as 0, which also avoids dividing by zero.
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float v, bool notify) {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  bool changed = v != value_;
  value_ = v;
  // Runs even when the value is unchanged, which Start relies on, and before the event, so
  // listeners find the visuals up to date.
  Refresh();
  if (changed && notify) onValueChanged.Raise(value_);
}

void Slider::SetFromSpacePoint(Vec2 p) {
  Rect r = RectTransform::SpaceRect(gameObject());
  if (r.width <= 0) return;
  // With r.x 100 and width 200, a press at 150 gives 0.25, so a 0 to 10 range yields 2.5.
  float t = mathf::Clamp01((p.x - r.x) / r.width);
  SetValue(mathf::Lerp(minValue, maxValue, t));
}

void Slider::Refresh() {
  float t = mathf::Clamp01(normalizedValue());
  if (Image* f = fill.Get()) f->fillAmount = t;
  if (GameObject* h = handle.Get()) {
    Rect r = RectTransform::SpaceRect(gameObject());
    Vec3 p = h->transform()->position();
    h->transform()->SetPosition({r.x + r.width * t, p.y, p.z});
  }
}

void Slider::Start() { SetValue(value_, false); }

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  SetFromSpacePoint(e.spacePosition);
}

void Slider::OnPointerDrag(const PointerEventData& e) {
  if (IsInteractable()) SetFromSpacePoint(e.spacePosition);
}

}  // namespace engine
