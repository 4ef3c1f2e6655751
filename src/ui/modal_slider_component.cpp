#include "src/ui/modal_slider_component.h"

#include "engine/object/game_object.h"
#include "engine/ui/slider.h"
#include "src/ui/ui_input_manager.h"

namespace fennow::UI {

// The slider sits on the row's own object or anywhere below it (the options window puts it on
// a child beside the row's label).
engine::Slider* ModalSliderComponent::FindSlider() {
  if (!slider) slider = gameObject()->GetComponent<engine::Slider>();
  if (!slider) slider = gameObject()->GetComponentInChildren<engine::Slider>(true);
  return slider;
}

void ModalSliderComponent::Start() { FindSlider(); }

float ModalSliderComponent::SliderValue() const { return slider ? slider->value() : 0.0f; }

void ModalSliderComponent::SetSliderValue(float value) {
  if (FindSlider()) slider->SetValue(value);
}

void ModalSliderComponent::Update() {
  if (!IsSelected || !slider) return;
  UIInputManager* m = UIInputManager::Instance();
  if (!m) return;
  if (int reading = m->GetHorizontalAxis(); reading != 0)
    slider->SetValue(slider->value() + inputSliderDelta * static_cast<float>(reading));
}

}  // namespace fennow::UI
