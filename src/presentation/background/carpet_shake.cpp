/*
 * Builds an endless shake for each carpet in Start and leaves it paused; the activate and
 * deactivate calls just play or pause those tweens. Start has to run first, because until then
 * there are no tweens and no clip to play.
 */
#include "src/presentation/background/carpet_shake.h"

#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/tween/tweens.h"

namespace fennow::Background {

void CarpetShake::Start() {
  shakeClip = gameObject()->GetComponent<engine::AudioSource>();
  carpetTweens.clear();
  for (const engine::Ref<engine::GameObject>& carpet : carpets) {
    engine::GameObject* go = carpet.Get();
    // Empty references are left out, so carpetTweens can be shorter than carpets and their indices
    // need not match.
    if (!go) continue;
    engine::TweenHandle shake = engine::Tweens::ShakePosition(go->transform(), kShakeSeconds, {strength.x, strength.y},
                                                              vibrato, randomness, false)
                                    .SetLink(go)
                                    .SetLoops(engine::kInfiniteLoops);
    shake.Pause();
    carpetTweens.push_back(shake);
  }
}

void CarpetShake::ActivateCarpets() {
  if (shakeClip) shakeClip->Play();
  for (const engine::TweenHandle& shake : carpetTweens) shake.Play();
}

// Only the movement stops here; a clip that is still playing is left to finish.
void CarpetShake::DeactivateCarpets() {
  for (const engine::TweenHandle& shake : carpetTweens) shake.Pause();
}

bool CarpetShake::Shaking() const {
  // Without this the loop would find nothing paused and report an empty list as shaking.
  if (carpetTweens.empty()) return false;
  for (const engine::TweenHandle& shake : carpetTweens)
    if (!shake.IsPlaying()) return false;
  return true;
}

}  // namespace fennow::Background
