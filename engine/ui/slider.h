#pragma once
// Slider: a value between minValue and maxValue, set by pressing or dragging along the slider's
// rectangle (left to right); a drag keeps following the pointer that pressed it. The fill image's fillAmount follows
// the value; the handle object is moved along the rectangle.

#include "engine/core/event.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/selectable.h"

namespace engine {

class Image;

class Slider : public Selectable, public DragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<Image> fill;
  Ref<GameObject> handle;
  Event<float> onValueChanged;

  float value() const { return value_; }
  float normalizedValue() const;
  // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes and notify is set.
  void SetValue(float v, bool notify = true);
  // Sets the value from a point in the canvas's space (what a pointer drag does).
  void SetFromSpacePoint(Vec2 p);

  void Start() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerDrag(const PointerEventData& e) override;

 private:
  friend void RegisterRenderTypes(class ComponentRegistry& reg);
  void Refresh();
  float value_ = 0;
};

}  // namespace engine
