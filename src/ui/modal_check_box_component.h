#pragma once
// ModalCheckBoxComponent: a row holding one on/off value; its trigger flips the value and the
// box shows the picture of the value it holds.

#include <memory>

#include "engine/object/handle.h"
#include "engine/scene/asset_path.h"
#include "src/ui/modal_component_base.h"

namespace engine {
class SpriteRenderer;
class Image;
}  // namespace engine

namespace fennow::UI {

class ModalCheckBoxComponent : public ModalComponentBase {
 public:
  engine::AssetPath<engine::SpriteAsset> unselectedSprite;
  engine::AssetPath<engine::SpriteAsset> selectedSprite;
  engine::Ref<engine::SpriteRenderer> checkbox;
  engine::Ref<engine::Image> checkboxImage;  // the box as a canvas picture instead
  bool checkboxValue = false;

  bool CheckboxValue() const { return checkboxValue; }
  void SetCheckboxValue(bool value);
  void ToggleCheckbox();

  void Start() override;

 private:
  void ShowValue();
};

}  // namespace fennow::UI
