/*
 * Holds the on/off value and redraws the box whenever SetCheckboxValue changes it, with Start
 * drawing the initial value.
 */
#include "src/ui/modal_check_box_component.h"

#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace fennow::UI {

void ModalCheckBoxComponent::Start() { ShowValue(); }

void ModalCheckBoxComponent::SetCheckboxValue(bool value) {
  checkboxValue = value;
  ShowValue();
}

void ModalCheckBoxComponent::ToggleCheckbox() { SetCheckboxValue(!checkboxValue); }

void ModalCheckBoxComponent::ShowValue() {
  const auto& picture = checkboxValue ? selectedSprite : unselectedSprite;
  // With no picture for this state the box keeps its previous one, although checkboxValue has
  // already changed.
  if (!picture) return;
  if (engine::SpriteRenderer* box = checkbox.Get()) box->SetSprite(engine::SpriteCache::Load(picture.path));
  if (engine::Image* image = checkboxImage.Get()) image->sprite = engine::SpriteCache::Load(picture.path);
}

}  // namespace fennow::UI
