#include "engine/render/render_fields.h"
#include "engine/scene/registry.h"
#include "src/game.h"
#include "src/ui/do_fadeable.h"
#include "src/ui/localizable_sprite.h"
#include "src/ui/localizable_text.h"
#include "src/ui/localizable_text_sync.h"
#include "src/ui/partial_fade_tween.h"
#include "src/ui/vertical_fade_in_tween.h"

namespace fennow {

void RegisterUiTypes() {
  engine::ComponentRegistry& reg = engine::Registry();
  using namespace Tools::Tweens;

  reg.Type<DOFadeable>("DOFadeable");
  reg.Type<VerticalFadeInTween>("VerticalFadeInTween")
      .Field("tweenDY", &VerticalFadeInTween::tweenDY)
      .Field("tweenDuration", &VerticalFadeInTween::tweenDuration)
      .Field("tweenOpacity", &VerticalFadeInTween::tweenOpacity)
      .Field("tweenEase", &VerticalFadeInTween::tweenEase);
  reg.Type<BubbleVerticalFadeInTween>("BubbleVerticalFadeInTween").Inherit("VerticalFadeInTween");
  reg.Type<PartialFadeTween>("PartialFadeTween")
      .Field("tweenDuration", &PartialFadeTween::tweenDuration)
      .Field("tweenEase", &PartialFadeTween::tweenEase)
      .Field("tweenOpacity", &PartialFadeTween::tweenOpacity);

  reg.Type<UI::LocalizableText>("LocalizableText")
      .Field("file", &UI::LocalizableText::file)
      .Field("id", &UI::LocalizableText::id)
      .Field("sentence", &UI::LocalizableText::sentence)
      .Method("SetText", &UI::LocalizableText::SetText);
  reg.Type<UI::LocalizableTextSync>("LocalizableTextSync")
      .Method("SetNewLanguage", &UI::LocalizableTextSync::SetNewLanguage);
  reg.Type<Background::LocalizableSprite>("LocalizableSprite")
      .Field("sprites", &Background::LocalizableSprite::sprites);
}

}  // namespace fennow
