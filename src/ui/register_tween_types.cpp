/*
 * Enters the tween, fade and localisation components in the shared registry under text names.
 * RegisterUiTypes() calls it next to the other menu pieces, and the using directive inside the
 * function brings in the tween classes, whose namespace differs from the one around it. The
 * entries hold member pointers, so no component has to exist yet.
 */
#include "engine/render/render_fields.h"
#include "engine/scene/registry.h"
#include "src/ui/do_fadeable.h"
#include "src/ui/localizable_sprite.h"
#include "src/ui/localizable_text.h"
#include "src/ui/localizable_text_sync.h"
#include "src/ui/partial_fade_tween.h"
#include "src/ui/register_ui.h"
#include "src/ui/vertical_fade_in_tween.h"

// The shared appear/disappear tweens, the fade helper and the localised labels and sprites.

namespace fennow::UI {

void RegisterTweenTypes() {
  engine::ComponentRegistry& reg = engine::Registry();
  using namespace Tools::Tweens;

  reg.Type<DOFadeable>("DOFadeable");
  // startY and fadeable have no entry: Awake() sets both, so a stored value would be overwritten.
  reg.Type<VerticalFadeInTween>("VerticalFadeInTween")
      .Field("tweenDY", &VerticalFadeInTween::tweenDY)
      .Field("tweenDuration", &VerticalFadeInTween::tweenDuration)
      .Field("tweenOpacity", &VerticalFadeInTween::tweenOpacity)
      .Field("tweenEase", &VerticalFadeInTween::tweenEase);
  // Overrides just the rise, so its settings all come through Inherit().
  reg.Type<BubbleVerticalFadeInTween>("BubbleVerticalFadeInTween").Inherit("VerticalFadeInTween");
  reg.Type<PartialFadeTween>("PartialFadeTween")
      .Field("tweenDuration", &PartialFadeTween::tweenDuration)
      .Field("tweenEase", &PartialFadeTween::tweenEase)
      .Field("tweenOpacity", &PartialFadeTween::tweenOpacity);

  reg.Type<LocalizableText>("LocalizableText")
      .Field("file", &LocalizableText::file)
      .Field("id", &LocalizableText::id)
      .Field("sentence", &LocalizableText::sentence)
      .Method("SetText", &LocalizableText::SetText);
  reg.Type<LocalizableTextSync>("LocalizableTextSync").Method("SetNewLanguage", &LocalizableTextSync::SetNewLanguage);
  reg.Type<Background::LocalizableSprite>("LocalizableSprite")
      .Field("sprites", &Background::LocalizableSprite::sprites);
}

}  // namespace fennow::UI
