// The shared appear/disappear tweens, the fade helper, the volume fade and the localised labels.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "src/core/game_manager.h"
#include "src/core/preference_manager.h"
#include "src/core/settings.h"
#include "src/ui/do_fadeable.h"
#include "src/ui/localizable_sprite.h"
#include "src/ui/localizable_text.h"
#include "src/ui/localizable_text_sync.h"
#include "src/ui/my_utilities.h"
#include "src/ui/partial_fade_tween.h"
#include "src/ui/transform_extensions.h"
#include "src/ui/vertical_fade_in_tween.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using namespace fennow;
using namespace fennow::Tools::Tweens;

class TweenToolsTest : public GameTest {};

// Runs a routine on a throwaway component.
class Host : public engine::Component {};

// Each case fades a fresh source from volume 0.8 towards 0.2, so an expected 0.8 means the routine
// never touched it, and 0.2 means it landed on the target.
TEST_F(TweenToolsTest, FadeAudioSourceEndsOnTheTargetAndLeavesItAloneWithoutDuration) {
  struct Case {
    const char* name;
    float duration;
    float frameTime;
    int frames;
    float expected;
  };
  // In the halfway case the first step takes 0.25 s as the routine starts and the single frame
  // adds another 0.25 s. That is half of the 1 s fade, so the volume is 0.8 - 0.6 * 0.5 = 0.5. The
  // long-frame case steps 0.5 s into a 0.1 s fade and must stop at 0.2 instead of running past it.
  const Case cases[] = {
      {"zero duration: untouched", 0.0f, 1.0f / 60, 3, 0.8f},
      {"negative duration: untouched", -1.0f, 1.0f / 60, 3, 0.8f},
      {"a frame longer than the fade", 0.1f, 0.5f, 1, 0.2f},
      // The first step runs at once, with the frame time of the frame that starts it.
      {"halfway", 1.0f, 0.25f, 1, 0.5f},
      {"to the end, exactly", 1.0f, 1.0f / 60, 90, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must be set before the plain frame below. The routine's first step uses the time of the
    // frame already run, which would otherwise still be the previous case's frame time.
    engine_->SetFixedFrameTime(c.frameTime);
    auto* go = engine::GameObject::Create("Speaker");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->volume = 0.8f;
    auto* host = go->AddComponent<Host>();
    Frame();  // the first frame's time is the frame time too
    host->StartRoutine(Tools::MyUtilities::FadeAudioSource(source, c.duration, 0.2f, "Test"));
    Frame(c.frames);
    EXPECT_NEAR(source->volume, c.expected, 1e-4f);
    // Removes the speaker with its routine, so nothing from this case is still running when the
    // next one changes the frame time.
    world().DestroyImmediate(go);
  }
}

TEST_F(TweenToolsTest, VerticalTweensRiseFromTheirBaseAndBubblesTakeANewBaseEachTime) {
  // The height of 10 and the zero alpha are set before the tween is added, so the base is 10
  // whether the tween reads it on waking or at its first TweenIn.
  auto make = [&](bool bubble) {
    auto* go = engine::GameObject::Create(bubble ? "Bubble" : "Card");
    go->transform()->SetPosition({0, 10, 0});
    go->AddComponent<engine::SpriteRenderer>()->color.a = 0;
    go->AddComponent<DOFadeable>();
    VerticalFadeInTween* t =
        bubble ? go->AddComponent<BubbleVerticalFadeInTween>() : go->AddComponent<VerticalFadeInTween>();
    t->tweenDY = 5;
    t->tweenDuration = 0.5f;
    t->tweenOpacity = 0.8f;
    return t;
  };
  for (bool bubble : {false, true}) {
    SCOPED_TRACE(bubble ? "bubble" : "vertical");
    VerticalFadeInTween* t = make(bubble);
    auto* r = t->gameObject()->GetComponent<engine::SpriteRenderer>();
    t->TweenIn();
    // 40 frames are about 0.67 s at 60 frames a second, longer than the 0.5 s tween, so the checks
    // see the end values: 10 + 5 = 15 for the height and 0.8 for the alpha.
    Frame(40);
    EXPECT_FLOAT_EQ(t->transform()->position().y, 15.0f);
    EXPECT_FLOAT_EQ(r->color.a, 0.8f);
    // The pair holds the movement first and the fade second. Both must still be running here,
    // since a caller may wait on either of them.
    TweenPair out = t->TweenOut();
    EXPECT_TRUE(out.first.IsActive());
    EXPECT_TRUE(out.second.IsActive());
    Frame(40);
    EXPECT_FLOAT_EQ(t->transform()->position().y, 10.0f);
    EXPECT_FLOAT_EQ(r->color.a, 0.0f);
    // Moved while hidden: a bubble rises from where it is now, a card from its first base.
    t->transform()->SetPosition({0, 100, 0});
    t->TweenIn();
    Frame(40);
    // The object was moved to 100 while hidden. The bubble takes that as its new base and ends at
    // 100 + 5, while the card goes back to its first base and ends at 10 + 5.
    EXPECT_FLOAT_EQ(t->transform()->position().y, bubble ? 105.0f : 15.0f);
    // The lookup returns the interface pointer, so the tween is cast to the same interface before
    // the two are compared.
    EXPECT_EQ(FindShortcutTween(t->gameObject()), static_cast<IShortcutTween*>(t));
  }
}

TEST_F(TweenToolsTest, PartialFadeFadesOnlyAndItsMovementMemberEndsAtOnce) {
  auto* go = engine::GameObject::Create("Hint");
  // A scale and position that the tween could disturb: both are checked below, as this tween may
  // change the alpha and nothing else.
  go->transform()->SetLocalScale({2, 2, 1});
  auto* image = go->AddComponent<engine::Image>();
  image->color.a = 0;
  go->AddComponent<DOFadeable>();
  auto* t = go->AddComponent<PartialFadeTween>();
  t->tweenOpacity = 0.6f;
  t->tweenDuration = 0.2f;
  TweenPair in = t->TweenIn();
  Frame();
  // The pair has the same shape as that of the vertical tweens, but with nothing to move its first
  // member is over after one frame, while the 0.2 s fade in the second runs on.
  EXPECT_FALSE(in.first.IsActive());
  EXPECT_EQ(go->transform()->localScale(), (engine::Vec3{2, 2, 1}));
  Frame(20);
  EXPECT_FLOAT_EQ(image->color.a, 0.6f);
  EXPECT_EQ(go->transform()->position(), (engine::Vec3{}));
}

TEST_F(TweenToolsTest, FadeablePrefersTheSpriteAndSaysWhenThereIsNothingToFade) {
  auto* both = engine::GameObject::Create("Both");
  auto* r = both->AddComponent<engine::SpriteRenderer>();
  both->AddComponent<engine::Image>();
  auto* f = both->AddComponent<DOFadeable>();
  // Read straight after AddComponent with no frame between, so the choice between sprite and image
  // has to be made by the time that call returns.
  EXPECT_EQ(f->spriteRenderer.Get(), r);
  EXPECT_FALSE(f->image);

  auto* bare = engine::GameObject::Create("Bare");
  auto* none = bare->AddComponent<DOFadeable>();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "neither a sprite renderer nor a UI image"));
  // With nothing to fade, DOFade still returns a handle the caller can query; it is simply not
  // active.
  EXPECT_FALSE(none->DOFade(1, 1).IsActive());
  EXPECT_TRUE(log_.Contains("Called DOFade on DOFadeable with no fadeable component."));
  bare->AddComponent<VerticalFadeInTween>();
  // This check has to stay ahead of Lonely, which logs the very same text. Bare does have a
  // DOFadeable, even though that one has nothing to fade, so the vertical tween finds it and does
  // not complain.
  EXPECT_FALSE(log_.Contains("Could not find a DOFadeable on this game object."));
  auto* lonely = engine::GameObject::Create("Lonely");
  lonely->AddComponent<PartialFadeTween>()->TweenIn();  // no crash, nothing to fade
  EXPECT_TRUE(log_.Contains("Could not find a DOFadeable on this game object."));
}

TEST_F(TweenToolsTest, TransformSettersChangeOneWorldCoordinate) {
  auto* parent = engine::GameObject::Create("Parent");
  parent->transform()->SetPosition({10, 10, 0});
  auto* child = engine::GameObject::Create("Child", parent->transform());
  child->transform()->SetLocalPosition({1, 2, 3});
  // The child starts at world (11, 12, 3). Setting world x to -4 means a local x of -14 under the
  // parent at 10, while the world y and z must stay as they were.
  Tools::Extensions::SetX(child->transform(), -4);
  EXPECT_EQ(child->transform()->position(), (engine::Vec3{-4, 12, 3}));
  Tools::Extensions::SetY(child->transform(), 0);
  EXPECT_EQ(child->transform()->position(), (engine::Vec3{-4, 0, 3}));
}

TEST_F(TweenToolsTest, ScreenCentreIsWhereTheMainCameraLooks) {
  EXPECT_EQ(Tools::MyUtilities::GetScreenCenterWorld(), (engine::Vec3{}));  // no camera
  auto* cam = engine::GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition({120, -40, -10});
  cam->AddComponent<engine::Camera>();
  engine::Vec3 c = Tools::MyUtilities::GetScreenCenterWorld();
  EXPECT_NEAR(c.x, 120, 1.0f);
  EXPECT_NEAR(c.y, -40, 1.0f);
  // The camera stands at z -10, but the centre is given on the z 0 plane, so it can serve directly
  // as a position for things in the scene.
  EXPECT_EQ(c.z, 0.0f);
}

TEST_F(TweenToolsTest, ALocalisedSpriteTakesTheCurrentLanguageOrKeepsItsOwn) {
  auto* gmGo = engine::GameObject::Create("GameManager");
  auto* settings = gmGo->AddComponent<GameManagement::Settings>();
  auto* save = gmGo->AddComponent<SaveManager>();
  ApplyContentSchema(*save);
  save->syncWrites = false;
  // Added last, so Settings and SaveManager are already on the object when the GameManager wakes.
  gmGo->AddComponent<GameManagement::GameManager>();
  auto own = engine::SpriteCache::Load("sprites/ui/button_book.svg");
  auto chinese = engine::SpriteCache::Load("sprites/ui/button_pause.svg");
  // If both sprites failed to load, the comparison at the end would match null with null and pass,
  // so the test stops here instead.
  ASSERT_TRUE(own && chinese);
  for (const char* language : {"sch", "fr"}) {
    settings->language = language;
    auto* go = engine::GameObject::Create("Sign");
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(own);
    // The list is filled after AddComponent, so the swap is looked for after the next frame. It
    // has an entry for "sch" but none for "fr", and with "fr" the renderer keeps the sprite it was
    // given.
    go->AddComponent<Background::LocalizableSprite>()->sprites = {{"sch", chinese}};
    Frame();
    EXPECT_EQ(r->sprite(), std::string(language) == "sch" ? chinese : own) << language;
  }
}

// Labels read a dialogue file of their own test asset folder.
class LocalizableTextTest : public GameTest {
 protected:
  // The asset root is global, so the old one is kept and the destructor puts it back before
  // deleting the folder. Otherwise later tests would look for their assets in a folder that is
  // gone.
  LocalizableTextTest() {
    root_ = MakeTempDir("assets");
    std::filesystem::create_directories(root_ + "/Text/sch/Interactions");
    // In this raw string the second sentence has an escaped backslash, so after JSON parsing it
    // holds a backslash followed by the letter n. The third has a JSON line break escape and
    // parses to a real line break.
    WriteFile(root_ + "/Text/sch/Interactions/UI.json", R"({"dialogues": [
      {"id": "menu", "sentences": [
        {"type": "text", "content": "继续", "parameters": ""},
        {"type": "text", "content": "新的\\n一天", "parameters": ""},
        {"type": "text", "content": "真的\n换行", "parameters": ""}]}]})");
    saved_ = engine::Files::AssetRoot();
    engine::Files::SetAssetRoot(root_);
  }
  ~LocalizableTextTest() override {
    engine::Files::SetAssetRoot(saved_);
    std::filesystem::remove_all(root_);
  }
  // Adds a TextLabel only when it creates the object itself; a caller passing its own object
  // decides whether there is one. File, id and sentence are set after AddComponent, so the text is
  // expected only after a frame. Sentences count from 0.
  UI::LocalizableText* Label(int sentence, engine::GameObject* go = nullptr) {
    if (!go) {
      go = engine::GameObject::Create("Label");
      go->AddComponent<engine::TextLabel>();
    }
    auto* t = go->AddComponent<UI::LocalizableText>();
    t->file = "UI";
    t->id = "menu";
    t->sentence = sentence;
    return t;
  }
  std::string root_, saved_;
};

TEST_F(LocalizableTextTest, ContentBecomesTheLabelWithLineBreaks) {
  struct Case {
    int sentence;
    const char* expected;
  };
  // Both expected strings hold a real line break: the backslash and n of sentence 1 are turned
  // into one, and the break already in sentence 2 passes through unchanged.
  const Case cases[] = {{0, "继续"}, {1, "新的\n一天"}, {2, "真的\n换行"}};
  for (const Case& c : cases) {
    UI::LocalizableText* t = Label(c.sentence);
    Frame();
    EXPECT_EQ(t->gameObject()->GetComponent<engine::TextLabel>()->text, c.expected);
  }
}

TEST_F(LocalizableTextTest, TheWorldLabelWinsOverTheCanvasOneAndNoLabelIsAnError) {
  auto* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* onCanvas = engine::GameObject::Create("OnCanvas", canvas->transform());
  auto* uiLabel = onCanvas->AddComponent<engine::TextLabel>();
  Label(0, onCanvas);
  // Plain gets a LocalizableText but no TextLabel, which is the case that has to be logged as an
  // error.
  auto* plain = engine::GameObject::Create("Plain");
  Label(0, plain);
  Frame();
  EXPECT_EQ(uiLabel->text, "继续");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[LocalizableText] No rich-text label component"));
}

TEST_F(LocalizableTextTest, LabelsRefreshOneSecondAfterTheLanguageSwitchOnlyWithASync) {
  auto* syncGo = engine::GameObject::Create("Sync");
  auto* sync = syncGo->AddComponent<UI::LocalizableTextSync>();
  // Kept in a Ref because the duplicate is destroyed during the frame below. A raw pointer would
  // dangle then, while the Ref tests false.
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("SecondSync");
  second->AddComponent<UI::LocalizableTextSync>();
  UI::LocalizableText* t = Label(0);
  Frame();
  EXPECT_FALSE(second) << "a second sync object removes itself";  // freed by now: ask its handle
  EXPECT_EQ(UI::LocalizableTextSync::Instance(), sync);
  auto* label = t->gameObject()->GetComponent<engine::TextLabel>();
  // The test folder holds only the "sch" text, so a refresh brings back the same words.
  // Overwriting them makes it visible whether a refresh happened.
  label->text = "stale";
  sync->SetNewLanguage("fr");
  // The choice is stored at once, before the delayed refresh of the labels.
  EXPECT_EQ(UI::PreferenceManager::LoadPreferences().Language, "fr");
  // 30 frames are half a second, too early for the refresh; the 40 after them bring the total to
  // 70, about 1.17 s, just past the one-second delay.
  Frame(30);
  EXPECT_EQ(label->text, "stale");
  Frame(40);
  EXPECT_EQ(label->text, "继续");
}

TEST_F(LocalizableTextTest, WithoutASyncTheLabelShowsButDoesNotRefresh) {
  UI::LocalizableText* t = Label(0);
  Frame();
  auto* label = t->gameObject()->GetComponent<engine::TextLabel>();
  EXPECT_EQ(label->text, "继续");
  // The sync appears only after the label has had its first frame. A label does not look for one
  // again later, so even 80 frames, well past the delay, leave the stale text in place.
  auto* syncGo = engine::GameObject::Create("LateSync");
  auto* sync = syncGo->AddComponent<UI::LocalizableTextSync>();
  label->text = "stale";
  sync->SetNewLanguage("en");
  Frame(80);
  EXPECT_EQ(label->text, "stale");
}

}  // namespace
}  // namespace gametest
