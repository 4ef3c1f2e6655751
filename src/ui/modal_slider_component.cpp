#include "src/ui/modal_slider_component.h"

#include "engine/object/game_object.h"
#include "engine/ui/slider.h"
#include "src/ui/ui_input_manager.h"

namespace fennow::UI {

void ModalSliderComponent::Start() {
  if (!slider) slider = gameObject()->GetComponent<engine::Slider>();
}

float ModalSliderComponent::SliderValue() const { return slider ? slider->value() : 0.0f; }

void ModalSliderComponent::SetSliderValue(float value) {
  if (!slider) slider = gameObject()->GetComponent<engine::Slider>();
  if (slider) slider->SetValue(value);
}

void ModalSliderComponent::Update() {
  if (!IsSelected || !slider) return;
  UIInputManager* m = UIInputManager::Instance();
  if (!m) return;
  if (int reading = m->GetHorizontalAxis(); reading != 0) slider->SetValue(slider->value() + inputSliderDelta * static_cast<float>(reading));
}

}  // namespace fennow::UI
