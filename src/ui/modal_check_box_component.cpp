#include "src/ui/modal_check_box_component.h"

#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"

namespace fennow::UI {

void ModalCheckBoxComponent::Start() { ShowValue(); }

void ModalCheckBoxComponent::SetCheckboxValue(bool value) {
  checkboxValue = value;
  ShowValue();
}

void ModalCheckBoxComponent::ToggleCheckbox() { SetCheckboxValue(!checkboxValue); }

void ModalCheckBoxComponent::ShowValue() {
  engine::SpriteRenderer* box = checkbox.Get();
  if (!box) return;
  const auto& picture = checkboxValue ? selectedSprite : unselectedSprite;
  if (picture) box->SetSprite(engine::SpriteCache::Load(picture.path));
}

}  // namespace fennow::UI
