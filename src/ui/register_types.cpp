/*
 * Gathers the UI registrations into one call. RegisterUiTypes() first runs the pieces for windows,
 * menus, tweens and automation, then adds the prompt components itself. The pieces take no
 * arguments: the window and tween ones fetch the registry through engine::Registry(), as this
 * function does.
 */
#include "engine/render/render_fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/text/text_label.h"
#include "src/game.h"
#include "src/ui/register_ui.h"
#include "src/ui/automation.h"
#include "src/ui/button_prompt_animator.h"
#include "src/ui/input_mode_text.h"
#include "src/ui/pop_up_button.h"
#include "src/ui/pop_up_prompt.h"
#include "src/ui/sprite_button_prompt.h"

namespace fennow {

void RegisterUiTypes() {
  engine::ComponentRegistry& reg = engine::Registry();
  UI::RegisterModalTypes();
  UI::RegisterMenuTypes();
  UI::RegisterTweenTypes();
  // Declared apart from the three calls above, which come from register_ui.h; a new menu piece
  // needs both a declaration there and a call here.
  UI::RegisterUiAutomation();

  // Pop-up prompts and button prompts.
  using namespace UI;
  reg.Type<PopUpPrompt>("PopUpPrompt")
      .Field("images", &PopUpPrompt::images)
      .Field("texts", &PopUpPrompt::texts)
      .Field("buttons", &PopUpPrompt::buttons)
      .Field("fadeDuration", &PopUpPrompt::fadeDuration)
      .Field("fadeEase", &PopUpPrompt::fadeEase)
      .Method("FadeInAndSetFocused", &PopUpPrompt::FadeInAndSetFocused)
      .Method("FadeOutAndUnfocus", &PopUpPrompt::FadeOutAndUnfocus)
      .Method("HintFadeOutAndUnfocus", &PopUpPrompt::HintFadeOutAndUnfocus)
      .Method("Unfocus", &PopUpPrompt::Unfocus);
  // Entered without Inherit(), so SetSelected and Unselect are bound to PopUpButton's own members
  // and have no tie to the ModalComponentBase entries.
  reg.Type<PopUpButton>("PopUpButton")
      .Field("OnClick", &PopUpButton::OnClick)
      .Field("tweenDuration", &PopUpButton::tweenDuration)
      .Field("tweenEase", &PopUpButton::tweenEase)
      .Field("targetScale", &PopUpButton::targetScale)
      .Method("SetSelected", &PopUpButton::SetSelected)
      .Method("Unselect", &PopUpButton::Unselect);
  reg.Type<ButtonPromptAnimator>("ButtonPromptAnimator")
      .Field("input", &ButtonPromptAnimator::input)
      .Field("delay", &ButtonPromptAnimator::delay)
      .Field("promptAnimation", &ButtonPromptAnimator::promptAnimation);
  reg.Type<InputModeText>("InputModeText")
      .Field("touchText", &InputModeText::touchText)
      .Field("keysText", &InputModeText::keysText)
      .Field("padText", &InputModeText::padText);
  // spriteRenderer and currentSprite are private, so naming them here would not compile; Start()
  // looks up the one and animate() advances the other.
  reg.Type<SpriteButtonPrompt>("SpriteButtonPrompt")
      .Field("sprites", &SpriteButtonPrompt::sprites)
      .Field("delay", &SpriteButtonPrompt::delay)
      .Method("SetVisible", &SpriteButtonPrompt::SetVisible);
}

}  // namespace fennow
