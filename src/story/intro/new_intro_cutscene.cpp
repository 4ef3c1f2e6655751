/*
 * Plays the opening as one coroutine, mainRoutine, which runs through 29 numbered steps and then
 * loads the start scene. Two frames swap roles: one is on screen at x 0 while the other waits out
 * of sight, gets its next picture and comes in by crossFade or slideLeft. Both helpers park the
 * leaving frame at x 1920, ready for the next slide. The tweens share the IntroCutscene tag, so
 * one call can stop them all. The skip button and the last step meet in loadStartScene.
 */
#include "src/story/intro/new_intro_cutscene.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "src/core/audio_source_handler.h"
#include "src/story/intro/intro_frame.h"

namespace fennow::Story {

namespace {

// Changes x and keeps y and z; a missing frame is ignored, so callers need not test for it.
void setX(IntroFrame* frame, float x) {
  if (!frame) return;
  engine::Vec3 p = frame->transform()->position();
  frame->transform()->SetPosition({x, p.y, p.z});
}

float xOf(IntroFrame* frame) { return frame ? frame->transform()->position().x : 0; }

engine::SpriteRenderer* spriteOf(IntroFrame* frame) { return frame ? frame->SpriteRenderer() : nullptr; }

}  // namespace

void NewIntroCutscene::Start() {
  // Fetched before the routine starts, because step 1 already plays a sound.
  audioSourceHandler = gameObject()->GetComponent<Audio::AudioSourceHandler>();
  if (timing.size() < kTimingCount) {
    engine::Log::Error("[NewIntroCutscene] timing holds " + std::to_string(timing.size()) +
                       " waits, 16 are needed; the missing ones are 1 s.");
  }
  StartRoutine(mainRoutine());
}

// The tweens act on the frames' sprites and transforms, so they are stopped along with this
// component.
void NewIntroCutscene::OnDestroy() { engine::Tweens::KillByTag("IntroCutscene"); }

// With 10 entries in the list, t(9) is the last one read from it, and t(10) to t(15) are 1 second
// each.
float NewIntroCutscene::t(std::size_t i) const { return i < timing.size() ? timing[i] : 1.f; }

void NewIntroCutscene::play(const std::string& sound) {
  if (audioSourceHandler) audioSourceHandler->PlayAudioByName(sound);
}

void NewIntroCutscene::setPicture(IntroFrame* frame, int n) {
  if (frame && frame->Animator()) frame->Animator()->SetInteger(animationParameter, n);
}

void NewIntroCutscene::fireTrigger(IntroFrame* frame) {
  if (frame && frame->Animator()) frame->Animator()->SetTrigger(triggerParameter);
}

// Both fades are started before either is awaited, so they overlap and take d seconds together,
// not twice that. The incoming frame is made transparent before it moves to x 0, so it does not
// cover the outgoing one.
engine::Routine NewIntroCutscene::crossFade(IntroFrame* out, IntroFrame* in, float d) {
  if (auto* s = spriteOf(in)) s->color = {1, 1, 1, 0};
  setX(in, 0);
  engine::TweenHandle fadeIn;
  engine::TweenHandle fadeOut;
  if (auto* s = spriteOf(in))
    fadeIn = engine::Tweens::Fade(s, 1, d).SetEase(engine::Ease::OutSine).SetTag("IntroCutscene");
  if (auto* s = spriteOf(out)) {
    fadeOut = engine::Tweens::Fade(s, 0, d).SetEase(engine::Ease::OutSine).SetTag("IntroCutscene").OnComplete([out] {
      // Once out of sight the frame is made opaque again, because slideLeft moves frames without
      // touching their colour.
      setX(out, kScreenWidth);
      if (auto* sprite = spriteOf(out)) sprite->color = {1, 1, 1, 1};
    });
  }
  co_await fadeIn;
  co_await fadeOut;
}

// Expects one frame at 0 and the other at 1920. With B at 0 and A at 1920, the 2 second move ends
// with B at -1920 and A at 0; B is then put back at 1920 for its next entry.
engine::Routine NewIntroCutscene::slideLeft() {
  IntroFrame* a = frameA.Get();
  IntroFrame* b = frameB.Get();
  engine::TweenHandle moveA, moveB;
  if (a)
    moveA = engine::Tweens::MoveX(a->transform(), xOf(a) - kScreenWidth, 2)
                .SetEase(engine::Ease::InOutQuad)
                .SetTag("IntroCutscene");
  if (b)
    moveB = engine::Tweens::MoveX(b->transform(), xOf(b) - kScreenWidth, 2)
                .SetEase(engine::Ease::InOutQuad)
                .SetTag("IntroCutscene");
  co_await moveA;
  co_await moveB;
  if (a && xOf(a) < 0) setX(a, kScreenWidth);
  else if (b && xOf(b) < 0) setX(b, kScreenWidth);
}

// Sets the picture number back to 0 before firing the trigger; step 20 does the same pair without
// the wait.
engine::Routine NewIntroCutscene::waitAndTrigger(float w, IntroFrame* frame) {
  co_await engine::WaitForSeconds(w);
  setPicture(frame, 0);
  fireTrigger(frame);
}

engine::Routine NewIntroCutscene::waitAndSwitch(float w, IntroFrame* frame, int n) {
  co_await engine::WaitForSeconds(w);
  setPicture(frame, n);
  co_await slideLeft();
}

// B may be parked at 1920, so it is put at x 0 before the shake starts. Nothing is awaited here:
// the caller has to wait out the d seconds itself.
void NewIntroCutscene::shakeB(int n, float d) {
  IntroFrame* b = frameB.Get();
  if (!b) return;
  setPicture(b, n);
  setX(b, 0);
  engine::Tweens::ShakePosition(b->transform(), d, engine::Vec2{100, 100}, 20, 90, true).SetTag("IntroCutscene");
}

engine::Routine NewIntroCutscene::mainRoutine() {
  IntroFrame* A = frameA.Get();
  IntroFrame* B = frameB.Get();
  auto fadeSprite = [](IntroFrame* f, float alpha, float d) {
    auto* s = spriteOf(f);
    return s ? engine::Tweens::Fade(s, alpha, d).SetEase(engine::Ease::OutSine).SetTag("IntroCutscene")
             : engine::TweenHandle{};
  };
  auto fadeText = [](engine::TextLabel* label, float alpha, float d) {
    return label ? engine::Tweens::Fade(label, alpha, d).SetEase(engine::Ease::OutSine).SetTag("IntroCutscene")
                 : engine::TweenHandle{};
  };

  step = 1;
  play("morning");
  co_await fadeSprite(A, 1, t(0));
  step = 2;
  co_await engine::WaitForSeconds(t(1));
  step = 3;
  setPicture(B, 2);
  play("wake_up");
  // Not awaited: the text fades in alongside the cross-fade, over the same t(2) seconds.
  fadeText(startText.Get(), 1, t(2));
  co_await crossFade(A, B, t(2));
  step = 4;
  co_await engine::WaitForSeconds(t(3));
  co_await engine::WaitForSeconds(t(4));
  step = 5;
  setPicture(A, 3);
  // The text is gone after half a second, while the slide it runs beside takes 2.
  fadeText(startText.Get(), 0, 0.5f);
  co_await slideLeft();
  step = 6;
  co_await waitAndTrigger(t(5), A);
  step = 7;
  play("mug");
  co_await waitAndSwitch(t(6), B, 5);
  step = 8;
  play("door");
  co_await waitAndTrigger(t(7), B);
  step = 9;
  co_await waitAndSwitch(t(8), A, 7);
  step = 10;
  co_await waitAndTrigger(t(9), A);
  step = 11;
  play("surprise");
  co_await engine::WaitForSeconds(t(10));
  step = 12;
  setPicture(B, 9);
  co_await crossFade(A, B, 2);
  step = 13;
  co_await waitAndTrigger(t(11), B);
  step = 14;
  play("moth");
  co_await engine::WaitForSeconds(t(12));
  step = 15;
  play("wait");
  setPicture(A, 10);
  co_await crossFade(B, A, 3);
  step = 16;
  co_await engine::WaitForSeconds(t(13));
  step = 17;
  setPicture(B, 11);
  co_await crossFade(A, B, 2.5f);
  step = 18;
  play("shock");
  co_await waitAndTrigger(t(14), B);
  step = 19;
  // B turns grey while on screen and slides out still grey; step 21 clears the keyword before B is
  // shown again.
  if (auto* s = spriteOf(B)) s->material().EnableKeyword("GREYSCALE_ON");
  co_await waitAndSwitch(t(15), A, 12);
  step = 20;
  setPicture(A, 0);
  fireTrigger(A);
  play("run");
  co_await engine::WaitForSeconds(1.5f);
  step = 21;
  // A is put out of sight on the left so that B, which shakeB brings back to x 0, has the screen
  // to itself.
  setX(A, -kScreenWidth);
  if (auto* s = spriteOf(B)) s->material().DisableKeyword("GREYSCALE_ON");
  shakeB(13, 0.25f);
  play("calendar");
  co_await engine::WaitForSeconds(3);
  step = 22;
  play("day");
  setPicture(A, 14);
  co_await crossFade(B, A, 4);
  step = 23;
  co_await engine::WaitForSeconds(1);
  step = 24;
  play("shake");
  setX(A, -kScreenWidth);
  shakeB(17, 1);
  // As long as the shake, so B does not start to fade until the shaking is due to end.
  co_await engine::WaitForSeconds(1);
  step = 25;
  co_await fadeSprite(B, 0, 3);
  step = 26;
  co_await fadeText(endText.Get(), 1, 1);
  step = 27;
  co_await engine::WaitForSeconds(3);
  step = 28;
  co_await fadeText(endText.Get(), 0, 1);
  step = 29;
  loadStartScene();
}

void NewIntroCutscene::skipScene() { loadStartScene(); }

void NewIntroCutscene::loadStartScene() {
  // Skipping and the end of the story can both arrive here, and the first one wins. A failed load
  // clears loading, so the skip button can try again.
  if (loading) return;
  loading = true;
  engine::Tweens::KillByTag("IntroCutscene");
  if (!engine::SceneManager::Get().LoadScene(startScene)) {
    engine::Log::Error("[NewIntroCutscene] Could not load the scene '" + startScene + "'.");
    loading = false;
  }
}

}  // namespace fennow::Story
