/*
 * Animates a ring through two material values: a reload drives "_Arc2" from 360 down to 0, a timer
 * drives "_Arc1" from 0 up to 360, both linearly over loadTime. The two share arcTween, so
 * starting one ends the other. Visibility is the alpha of the sprite colour and is faded by
 * separate tweens. SetLoadTime has to come before an Activate call to affect that run.
 */
#include "src/minigames/common/radial_load_indicator.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace fennow::Minigames {

void RadialLoadIndicator::Start() {
  Ready();
  SetOpacity(0);
}

// Finds the renderer and its material on first use, so the public methods work even before Start.
// A failed lookup is logged and tried again on the next call.
bool RadialLoadIndicator::Ready() {
  if (!spriteRenderer) {
    spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) loadShader = &spriteRenderer->material();
  }
  if (!spriteRenderer) engine::Log::Error("[RadialLoadIndicator] No sprite renderer on '" + gameObject()->name + "'.");
  return spriteRenderer != nullptr;
}

void RadialLoadIndicator::SetOpacity(float alpha) {
  if (spriteRenderer) spriteRenderer->color.a = alpha;
}

void RadialLoadIndicator::SetArc(const char* property, float degrees) {
  if (loadShader) loadShader->SetFloat(property, degrees);
}

// With the default loadTime of 1.25 s, "_Arc2" stands at 180 after 0.625 s. On completion the ring
// vanishes at once, without a fade.
void RadialLoadIndicator::ActivateLoadIndicator() {
  if (!Ready()) return;
  arcTween.Kill();
  SetArc("_Arc2", 360);
  SetOpacity(1);
  arcTween = engine::Tweens::Float([this] { return loadShader->GetFloat("_Arc2"); },
                                   [this](float v) { SetArc("_Arc2", v); }, 0, loadTime)
                 .SetEase(engine::Ease::Linear)
                 .SetLink(this)
                 .OnComplete([this] { SetOpacity(0); });
}

void RadialLoadIndicator::ActivateTimerIndicator() {
  if (!Ready()) return;
  arcTween.Kill();
  SetArc("_Arc1", 0);
  engine::Tweens::Fade(spriteRenderer, 1, 0.5f).SetEase(engine::Ease::Linear);
  // Cleared after the Kill above, because killing a running timer sets timerEnded to true through
  // its OnKill.
  timerEnded = false;
  arcTween = engine::Tweens::Float([this] { return loadShader->GetFloat("_Arc1"); },
                                   [this](float v) { SetArc("_Arc1", v); }, 360, loadTime)
                 .SetEase(engine::Ease::Linear)
                 .SetTag(kTimerTag)
                 .SetLink(this)
                 .OnComplete([this] {
                   engine::Tweens::Fade(spriteRenderer, 0, 0.5f).SetEase(engine::Ease::Linear);
                   timerEnded = true;
                 })
                 .OnKill([this] { timerEnded = true; });
}

void RadialLoadIndicator::InitTimerIndicator(float time) {
  if (!Ready()) return;
  SetArc("_Arc1", 0);
  engine::Tweens::Fade(spriteRenderer, 1, time);
}

// Killing a timer runs its OnKill, so a stopped timer reports TimerEnded just like a finished one.
// The ring stays visible until something fades it, such as FadeOutInTime.
void RadialLoadIndicator::StopTimerIndicator() { arcTween.Kill(); }

void RadialLoadIndicator::FadeOutInTime(float fadeTime) {
  if (!Ready()) return;
  engine::Tweens::Fade(spriteRenderer, 0, fadeTime).SetEase(engine::Ease::Linear);
}

// Reload tweens carry no tag, so they keep running through a pause.
void RadialLoadIndicator::pauseTimer() { engine::Tweens::PauseByTag(kTimerTag); }

void RadialLoadIndicator::playTimer() { engine::Tweens::PlayByTag(kTimerTag); }

void RadialLoadIndicator::SetColorOpacityTween(float newOpacity, float fadeTime) {
  if (!Ready()) return;
  engine::Tweens::Fade(spriteRenderer, newOpacity, fadeTime);
}

}  // namespace fennow::Minigames
