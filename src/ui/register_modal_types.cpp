// Scene registration of the menu-window framework.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/text/text_label.h"
#include "engine/ui/image.h"
#include "src/ui/modal_animation_tools.h"
#include "src/ui/modal_check_box_component.h"
#include "src/ui/modal_component_base.h"
#include "src/ui/modal_horizontal_list_arrow.h"
#include "src/ui/modal_horizontal_list_component.h"
#include "src/ui/modal_slider_component.h"
#include "src/ui/modal_window_base.h"
#include "src/ui/register_ui.h"
#include "src/ui/ui_input_manager.h"

namespace fennow::UI {

// The compiler checks the member pointers but not the quoted names: renaming a member breaks the
// build here, while a changed string still compiles and simply registers another name.
void RegisterModalTypes() {
  engine::ComponentRegistry& reg = engine::Registry();
  // Awake() leaves IsUsingMouse alone, so a value set before the first Update() decides which
  // input mode the menus start in; player and lastMousePosition are filled by Awake() and have no
  // entry.
  reg.Type<UIInputManager>("UIInputManager").Field("IsUsingMouse", &UIInputManager::IsUsingMouse);
  reg.Type<ModalAnimationTools>("ModalAnimationTools")
      .Field("sprites", &ModalAnimationTools::sprites)
      .Field("texts", &ModalAnimationTools::texts)
      .Field("scalable", &ModalAnimationTools::scalable)
      .Field("uiImages", &ModalAnimationTools::uiImages)
      .Field("tweenDuration", &ModalAnimationTools::tweenDuration)
      .Field("tweenEase", &ModalAnimationTools::tweenEase)
      .Field("defaultOpacity", &ModalAnimationTools::defaultOpacity)
      .Field("defaultScale", &ModalAnimationTools::defaultScale);
  // Base entry for the three types below that name it in Inherit(). The string must match theirs
  // letter for letter, so change all four together.
  reg.Type<ModalComponentBase>("ModalComponentBase")
      .Field("OnTrigger", &ModalComponentBase::OnTrigger)
      .Field("enableSound", &ModalComponentBase::enableSound)
      .Method("SetSelected", &ModalComponentBase::SetSelected)
      .Method("Unselect", &ModalComponentBase::Unselect)
      .Method("Trigger", &ModalComponentBase::Trigger);
  // Lists just what the check box adds; OnTrigger, SetSelected and the rest are entered once,
  // under the base named in Inherit().
  reg.Type<ModalCheckBoxComponent>("ModalCheckBoxComponent")
      .Inherit("ModalComponentBase")
      .Field("unselectedSprite", &ModalCheckBoxComponent::unselectedSprite)
      .Field("selectedSprite", &ModalCheckBoxComponent::selectedSprite)
      .Field("checkbox", &ModalCheckBoxComponent::checkbox)
      .Field("checkboxImage", &ModalCheckBoxComponent::checkboxImage)
      .Field("checkboxValue", &ModalCheckBoxComponent::checkboxValue)
      .Method("ToggleCheckbox", &ModalCheckBoxComponent::ToggleCheckbox);
  reg.Type<ModalHorizontalListComponent>("ModalHorizontalListComponent")
      .Inherit("ModalComponentBase")
      .Field("arrows", &ModalHorizontalListComponent::arrows)
      .Field("currentOptionText", &ModalHorizontalListComponent::currentOptionText)
      .Field("options", &ModalHorizontalListComponent::options)
      .Field("currentOption", &ModalHorizontalListComponent::currentOption)
      .Method("SetNextOption", &ModalHorizontalListComponent::SetNextOption)
      .Method("SetPreviousOption", &ModalHorizontalListComponent::SetPreviousOption);
  // C++ keeps no enumerator names at run time, so each text is paired with its value by hand, as
  // "Left" with ArrowType::Left. A new enumerator needs a pair here to be known by name.
  reg.Enum<ModalHorizontalListArrow::ArrowType>(
      "ModalHorizontalListArrow.ArrowType",
      {{"Left", ModalHorizontalListArrow::ArrowType::Left}, {"Right", ModalHorizontalListArrow::ArrowType::Right}});
  reg.Type<ModalHorizontalListArrow>("ModalHorizontalListArrow").Field("arrow", &ModalHorizontalListArrow::arrow);
  reg.Type<ModalSliderComponent>("ModalSliderComponent")
      .Inherit("ModalComponentBase")
      .Field("inputSliderDelta", &ModalSliderComponent::inputSliderDelta);
  // PopUpPrompt registers two methods with these same names in RegisterUiTypes(); the entries stay
  // apart because each is tied to its own type name and class.
  reg.Type<ModalWindowBase>("ModalWindowBase")
      .Field("modalComponents", &ModalWindowBase::modalComponents)
      .Method("FadeInAndSetFocused", &ModalWindowBase::FadeInAndSetFocused)
      .Method("FadeOutAndUnfocus", &ModalWindowBase::FadeOutAndUnfocus);
}

}  // namespace fennow::UI
