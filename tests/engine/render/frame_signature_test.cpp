#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"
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
    Frame();
  }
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

  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"sprite moved", [&] { hero_->transform()->SetPosition({5, 0}); }},
      {"sprite tinted", [&] { hero_->color.a = 0.5f; }},
      {"sprite flipped", [&] { hero_->flipX = true; }},
      {"sprite order", [&] { hero_->sortingOrder = 4; }},
      {"sprite swapped", [&] { hero_->SetSpritePath("sprites/fennow/idle_1.svg"); }},
      {"material float", [&] { hero_->material().SetFloat("_Arc2", 90); }},
      {"material keyword", [&] { hero_->material().EnableKeyword("GREYSCALE_ON"); }},
      {"sprite hidden", [&] { hero_->SetEnabled(false); }},
      {"camera moved", [&] { cam_->transform()->SetPosition({0, 3}); }},
      {"camera zoom", [&] { cam_->orthographicSize = 200; }},
      {"camera colour", [&] { cam_->backgroundColor = Color::Black(); }},
      {"light dimmed", [&] { light_->intensity = 0.4f; }},
      {"image colour", [&] { image_->color = {1, 0, 0, 1}; }},
      {"image resized", [&] { panel_->GetComponent<RectTransform>()->size = {10, 10}; }},
      {"group faded", [&] { panel_->AddComponent<CanvasGroup>()->alpha = 0.3f; }},
      {"panel hidden", [&] { panel_->SetActive(false); }},
      {"screen resized", [&] { Graphics::SetScreenSize(400, 300); }},
  };
  std::uint64_t before = still;
  for (const Change& c : changes) {
    c.apply();
    std::uint64_t after = Graphics::FrameSignature();
    EXPECT_NE(after, before) << c.what;
    before = after;
  }
}

TEST_F(FrameSignatureTest, DrawablesThatDoNotSayAreDrawnEveryFrame) {
  GameObject::Create("label")->AddComponent<Opaque>();
  Frame();
  std::uint64_t a = Graphics::FrameSignature();
  Frame();
  EXPECT_NE(Graphics::FrameSignature(), a);
}

}  // namespace
}  // namespace enginetest
