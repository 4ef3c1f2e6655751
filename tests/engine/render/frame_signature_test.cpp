/*
 * Checks the frame signature, a 64-bit number from Graphics that must stay the same while the
 * picture does and differ once something visible changes. SetUp builds a small scene with a
 * camera, a sprite, a light and a panel on a canvas, and the tests alter it through the saved
 * pointers and compare signatures before and after. Ordinary changes must show at once, without a
 * Frame() in between; waving text needs frames to pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

// A drawable that does not say what it depends on.
class Opaque : public Drawable {
 public:
  // Draws nothing and has empty bounds, so a signature that changes because of it cannot come from
  // anything it shows.
  void Draw(DrawContext&) override {}
  Rect Bounds() const override { return {}; }
};

class FrameSignatureTest : public RenderTest {
 protected:
  void SetUp() override {
    cam_ = MakeCamera();
    hero_ = GameObject::Create("hero")->AddComponent<SpriteRenderer>();
    hero_->SetSpritePath("sprites/fennow/idle_0.svg");
    light_ = GameObject::Create("sun")->AddComponent<Light2D>();
    auto* hud = GameObject::Create("Hud");
    hud->AddComponent<Canvas>();
    panel_ = GameObject::Create("panel", hud->transform());
    panel_->AddComponent<RectTransform>();
    image_ = panel_->AddComponent<Image>();
    // One frame runs before a test takes its first signature, so that the start of the new
    // components is not mistaken for a change.
    Frame();
  }
  // These point into the scene built by SetUp and are not deleted here. They hold only while the
  // objects they point to exist.
  Camera* cam_;
  SpriteRenderer* hero_;
  Light2D* light_;
  GameObject* panel_;
  Image* image_;
};

TEST_F(FrameSignatureTest, StillFramesMatchAndEveryVisibleChangeShows) {
  const std::uint64_t still = Graphics::FrameSignature();
  Frame(3);
  EXPECT_EQ(Graphics::FrameSignature(), still);  // nothing moved: the window may skip drawing

  // The changes add up, so the order of the rows matters. Rows about the sprite must come before
  // "sprite hidden" and rows about the image before "panel hidden", since a change to something
  // hidden need not show. A new row must also set a value that differs from the current one.
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"sprite moved",
       [&] {
         hero_->transform()->SetPosition({5, 0});
       }},
      {"sprite tinted", [&] { hero_->color.a = 0.5f; }},
      {"sprite flipped", [&] { hero_->flipX = true; }},
      {"sprite order", [&] { hero_->sortingOrder = 4; }},
      {"sprite swapped", [&] { hero_->SetSpritePath("sprites/fennow/idle_1.svg"); }},
      {"material float", [&] { hero_->material().SetFloat("_Arc2", 90); }},
      {"material keyword", [&] { hero_->material().EnableKeyword("GREYSCALE_ON"); }},
      {"sprite hidden", [&] { hero_->SetEnabled(false); }},
      {"camera moved",
       [&] {
         cam_->transform()->SetPosition({0, 3});
       }},
      {"camera zoom", [&] { cam_->orthographicSize = 200; }},
      {"camera colour", [&] { cam_->backgroundColor = Color::Black(); }},
      {"light dimmed", [&] { light_->intensity = 0.4f; }},
      {"image colour",
       [&] {
         image_->color = {1, 0, 0, 1};
       }},
      {"image resized",
       [&] {
         panel_->GetComponent<RectTransform>()->size = {10, 10};
       }},
      {"group faded", [&] { panel_->AddComponent<CanvasGroup>()->alpha = 0.3f; }},
      {"panel hidden", [&] { panel_->SetActive(false); }},
      {"screen resized", [&] { Graphics::SetScreenSize(400, 300); }},
  };
  // Moves on with each row. Compared with the first signature instead, a row without effect would
  // pass thanks to the changes made before it.
  std::uint64_t before = still;
  for (const Change& c : changes) {
    c.apply();
    std::uint64_t after = Graphics::FrameSignature();
    EXPECT_NE(after, before) << c.what;
    before = after;
  }
}

TEST_F(FrameSignatureTest, SettingTheValueATransformHasIsNoChange) {
  // A layer placed every fixed step at the place it already has (under a turned, scaled parent,
  // where the trip through the parent rounds) must leave the frame still.
  auto* parent = GameObject::Create("far layers");
  parent->transform()->SetPosition({13.7f, -2.1f});
  parent->transform()->SetLocalRotation(17.3f);
  parent->transform()->SetLocalScale({0.7f, 1.3f, 1});
  hero_->transform()->SetParent(parent->transform());
  hero_->transform()->SetPosition({3.3f, 1.9f});
  Frame();
  Transform* t = hero_->transform();
  struct Set {
    const char* what;
    std::function<void()> apply;
  } sets[] = {
      {"world place", [&] { t->SetPosition(t->position()); }},
      {"local place", [&] { t->SetLocalPosition(t->localPosition()); }},
      {"world turn", [&] { t->SetRotation(t->rotation()); }},
      {"local turn", [&] { t->SetLocalRotation(t->localRotation()); }},
      {"scale", [&] { t->SetLocalScale(t->localScale()); }},
      {"parent place", [&] { parent->transform()->SetPosition(parent->transform()->position()); }},
  };
  // The version is checked beside the signature, so a set that changes nothing must not even mark
  // the transform as changed. The last row does the same through the parent, whose child must keep
  // its version too.
  const unsigned version = t->version();
  const std::uint64_t still = Graphics::FrameSignature();
  for (const Set& s : sets) {
    // Each round feeds back what the getter returns, so rounding through the parent could add up;
    // three rounds give such a drift a chance to show.
    for (int step = 0; step < 3; ++step) s.apply();
    EXPECT_EQ(t->version(), version) << s.what;
    EXPECT_EQ(Graphics::FrameSignature(), still) << s.what;
  }
  // Guards the other side: a tolerance wide enough to swallow half a unit would pass all the rows
  // above.
  t->SetPosition(t->position() + Vec3{0.5f, 0, 0});
  EXPECT_NE(Graphics::FrameSignature(), still) << "a real move still shows";
}

TEST_F(FrameSignatureTest, StillLabelsKeepTheFrameAndTheirChangesShow) {
  auto* label = GameObject::Create("sign")->AddComponent<TextLabel>();
  label->text = "茶馆 <b>open</b>";
  // A second label sits under the canvas with a rectangle of its own, so text in the world and
  // text in the UI are both covered.
  auto* caption = GameObject::Create("caption", panel_->transform());
  auto* captionRect = caption->AddComponent<RectTransform>();
  auto* uiLabel = caption->AddComponent<TextLabel>();
  uiLabel->text = "菜单";
  Frame();
  const std::uint64_t still = Graphics::FrameSignature();
  Frame(3);
  EXPECT_EQ(Graphics::FrameSignature(), still) << "an unchanged label must not force a redraw";

  // The rows add up here too. After "revealed" only two characters show, so the "text" row has to
  // come earlier: it changes the word behind them, which would by then be hidden.
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"text", [&] { label->text = "茶馆 <b>closed</b>"; }},
      {"colour", [&] { label->color.a = 0.5f; }},
      {"size", [&] { label->fontSize = 40; }},
      {"moved",
       [&] {
         label->transform()->SetPosition({3, 1});
       }},
      {"revealed", [&] { label->visibleCharacters = 2; }},
      {"aligned", [&] { label->alignment = HorizontalAlign::Right; }},
      {"pivot",
       [&] {
         label->pivot = {0, 0};
       }},
      {"bold", [&] { label->bold = true; }},
      {"ui text", [&] { uiLabel->text = "茶单"; }},
      {"ui rectangle",
       [&] {
         captionRect->size = {200, 20};
       }},
  };
  std::uint64_t before = still;
  for (const Change& c : changes) {
    c.apply();
    std::uint64_t after = Graphics::FrameSignature();
    EXPECT_NE(after, before) << c.what;
    before = after;
  }

  // Waving text moves every frame, so it is drawn every frame; switched off it keeps still.
  label->text = "<wave>你好</wave>";
  // visibleCharacters is still 2 from the rows above, which is enough to show both waving
  // characters.
  Frame();
  std::uint64_t waving = Graphics::FrameSignature();
  Frame();
  EXPECT_NE(Graphics::FrameSignature(), waving);
  label->animations = false;
  // Runs once after the switch, so that calm is taken from a label already at rest and not from
  // its last waving pose.
  Frame();
  std::uint64_t calm = Graphics::FrameSignature();
  Frame();
  EXPECT_EQ(Graphics::FrameSignature(), calm);
}

TEST_F(FrameSignatureTest, DrawablesThatDoNotSayAreDrawnEveryFrame) {
  // A drawable that gives no account of its state cannot be shown to be unchanged, so the
  // signature must differ after each frame even though nothing here was touched.
  GameObject::Create("label")->AddComponent<Opaque>();
  Frame();
  std::uint64_t a = Graphics::FrameSignature();
  Frame();
  EXPECT_NE(Graphics::FrameSignature(), a);
}

}  // namespace
}  // namespace enginetest
