// The opening picture story: it plays every step in turn, each waiting for its fade or slide,
// then loads the first scene; the skip button loads it at once from any step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "src/story/intro/intro_frame.h"
#include "src/story/intro/new_intro_cutscene.h"
#include "tests/game/world/hero_fixture.h"

namespace gametest {
namespace {

using fennow::Story::IntroFrame;
using fennow::Story::NewIntroCutscene;

class IntroCutsceneTest : public HeroTest {
 protected:
  NewIntroCutscene* Build() {
    auto frame = [](const char* name, float x) {
      auto* go = engine::GameObject::Create(name);
      go->transform()->SetPosition({x, 0, 0});
      go->AddComponent<engine::SpriteRenderer>()->SetSpritePath("sprites/intro/intro_0.svg");
      auto* anim = go->AddComponent<engine::Animator>();
      anim->controller = "anim/intro_frame.json";
      anim->Awake();
      auto* f = go->AddComponent<IntroFrame>();
      f->Awake();
      return f;
    };
    a = frame("FrameA", 0);
    b = frame("FrameB", NewIntroCutscene::kScreenWidth);
    a->SpriteRenderer()->color.a = 0;
    auto* cut = engine::GameObject::Create("Cutscene")->AddComponent<NewIntroCutscene>();
    cut->frameA = a;
    cut->frameB = b;
    cut->startScene = "CoreSmokeNext";
    cut->timing.assign(16, 1.f);
    return cut;
  }
  bool Loaded() { return engine::SceneManager::Get().ActiveSceneName() == "CoreSmokeNext"; }
  IntroFrame* a = nullptr;
  IntroFrame* b = nullptr;
};

TEST_F(IntroCutsceneTest, PlaysEveryStepInOrderThenLoadsTheFirstScene) {
  NewIntroCutscene* cut = Build();
  // With every editor wait at 1 s and no end text the story lasts 48 s: 16 waits, four 2 s
  // slides, cross-fades of 2, 3, 2.5 and 4 s, and the fixed waits and fades of the ending.
  int last = 0;
  bool ordered = true;
  bool bothOnScreen = false;
  engine::Ref<NewIntroCutscene> alive = cut;
  for (int frame = 0; frame < 60 * 47; ++frame) {
    Frame();
    ASSERT_NE(alive.Get(), nullptr) << "loaded after " << frame / 60.0 << " s, at step " << last;
    if (cut->CurrentStep() < last) ordered = false;
    last = cut->CurrentStep();
    // Only while a slide runs may both frames be away from their resting places.
    const float ax = a->transform()->position().x, bx = b->transform()->position().x;
    if (ax > -1 && ax < 1 && bx > -1 && bx < 1 && a->SpriteRenderer()->color.a > 0.99f &&
        b->SpriteRenderer()->color.a > 0.99f && last != 21 && last != 24)
      bothOnScreen = true;
  }
  EXPECT_TRUE(ordered);
  EXPECT_FALSE(bothOnScreen);
  EXPECT_EQ(cut->CurrentStep(), 27);
  EXPECT_FALSE(Loaded());
  Frame(60 * 2);
  EXPECT_TRUE(Loaded());
}

// The page a frame shows, as the number in its sprite's name ("intro/intro_3.svg" is 3).
int Page(const IntroFrame* f) {
  const std::string& path = f->SpriteRenderer()->spritePath();
  const auto at = path.rfind("intro_");
  return at == std::string::npos ? -1 : std::atoi(path.c_str() + at + 6);
}

TEST_F(IntroCutsceneTest, ThePicturesOnlyGoForward) {
  NewIntroCutscene* cut = Build();
  engine::Ref<NewIntroCutscene> alive = cut;
  int lastA = 0, lastB = 0, highest = 0;
  for (int frame = 0; frame < 60 * 47 && alive.Get(); ++frame) {
    Frame();
    const int pa = Page(a), pb = Page(b);
    EXPECT_GE(pa, lastA) << "frame A went back at step " << cut->CurrentStep();
    EXPECT_GE(pb, lastB) << "frame B went back at step " << cut->CurrentStep();
    if (pa < lastA || pb < lastB) break;
    lastA = pa;
    lastB = pb;
    highest = std::max({highest, pa, pb});
  }
  EXPECT_EQ(highest, 5) << "the story ends on the calendar";
  EXPECT_GE(lastA, 3);
}

TEST_F(IntroCutsceneTest, SkipLoadsTheSceneAtOnceFromAnyStep) {
  for (int seconds : {0, 5, 20, 45}) {
    SCOPED_TRACE(seconds);
    engine::SceneManager::Get().LoadScene("CoreSmoke");
    Frame();
    NewIntroCutscene* cut = Build();
    Frame(60 * seconds + 1);
    EXPECT_FALSE(Loaded());
    cut->skipScene();
    cut->skipScene();  // a second press while loading changes nothing
    Frame();
    EXPECT_TRUE(Loaded());
  }
}

}  // namespace
}  // namespace gametest
