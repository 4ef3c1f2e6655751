#pragma once
// ModalSliderComponent: a row holding a UI slider (on the row or below it); the horizontal axis
// steps its value.

#include "src/ui/modal_component_base.h"

namespace engine {
class Slider;
}

namespace fennow::UI {

class ModalSliderComponent : public ModalComponentBase {
 public:
  float inputSliderDelta = 0.05f;
  engine::Slider* slider = nullptr;

  float SliderValue() const;
  // The row's slider: on its own object or the first one below it.
  engine::Slider* FindSlider();
  void SetSliderValue(float value);

  void Start() override;
  void Update() override;
};

}  // namespace fennow::UI
