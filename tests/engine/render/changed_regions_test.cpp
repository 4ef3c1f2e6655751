#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/render/light2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

// A renderer whose picture stays between frames, as the software window's does.
class ChangedRegionsTest : public RenderTest {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    Graphics::SetRenderer(renderer_);
    Graphics::SetScreenSize(kW, kH);
  }
  void TearDown() override {
    RenderTest::TearDown();
    Graphics::SetRenderer(nullptr);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SpriteRenderer* Sprite(const char* path, Vec2 at, float scale, int order) {
    auto* r = GameObject::Create(path)->AddComponent<SpriteRenderer>();
    r->SetSpritePath(path);
    r->transform()->SetPosition(at);
    r->transform()->SetLocalScale({scale, scale, 1});
    r->sortingOrder = order;
    return r;
  }
  std::vector<std::uint8_t> Pixels() const {
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels);
    return {p, p + static_cast<std::size_t>(surface_->pitch) * kH};
  }
  // Draws the frame the window way, then checks it against the same frame drawn whole, and
  // carries on from the window's picture. Returns whether the frame was drawn in part.
  bool DrawAndCompare(int frame) {
    const bool partial = Graphics::RenderChanged() != nullptr;
    const std::vector<std::uint8_t> window = Pixels();
    Graphics::RenderFrame();
    const std::vector<std::uint8_t> whole = Pixels();
    int differ = 0;
    for (std::size_t i = 0; i < whole.size(); i += 4)
      if (std::memcmp(&whole[i], &window[i], 4) != 0) ++differ;
    EXPECT_EQ(differ, 0) << "frame " << frame << (partial ? " (in part)" : " (whole)");
    std::memcpy(surface_->pixels, window.data(), window.size());
    return partial;
  }

  static constexpr int kW = 640, kH = 360;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(ChangedRegionsTest, FramesDrawnInPartShowWhatWholeFramesShow) {
  MakeCamera(180);
  // Still layers: a sky and a prop drawn scaled, and a layer wider than one texture (in tiles).
  Sprite("sprites/scenes/west_forest/west_forest_sky.svg", {0, 0}, 0.5f, -50);
  auto* wide = Sprite("sprites/scenes/west_forest/west_forest_near.svg", {40, -20}, 1, 30);
  ASSERT_GT(wide->sprite()->size().x, Sprite::kMaxTextureSide);
  for (float scale : {0.83f, 1.37f, 0.61f})
    Sprite("sprites/fennow/walk_down_2.svg", {-200 + 150 * scale, -30 + 20 * scale}, scale, 15);
  // Moving details: scaled, turning, mirrored and fading, blinking in and out, and a label.
  auto* walker = Sprite("sprites/fennow/idle_0.svg", {-220, -30}, 0.37f, 10);
  auto* spinner = Sprite("sprites/fennow/idle_1.svg", {60, 20}, 0.3f, 40);
  auto* flipper = Sprite("sprites/fennow/walk_horizontal_0.svg", {-20, 40}, 0.5f, 20);
  auto* blinker = Sprite("sprites/fennow/talk_bold_1.svg", {100, -40}, 0.41f, 35);
  auto* label = GameObject::Create("sign")->AddComponent<TextLabel>();
  label->text = "茶馆开门";
  label->fontSize = 18;
  label->sortingOrder = 36;
  // Lights that stay as they are, and a screen panel with a caption over part of the view.
  auto* sun = GameObject::Create("sun")->AddComponent<Light2D>();
  sun->type = Light2D::Type::Global;
  sun->intensity = 0.8f;
  auto* lamp = GameObject::Create("lamp")->AddComponent<Light2D>();
  lamp->type = Light2D::Type::Point;
  lamp->radius = 70;
  label->unlit = true;
  auto* hud = GameObject::Create("Hud");
  hud->AddComponent<Canvas>();
  auto* panel = GameObject::Create("panel", hud->transform());
  auto* rect = panel->AddComponent<RectTransform>();
  rect->size = {300, 60};
  panel->AddComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 0.4f};
  auto* caption = GameObject::Create("caption", panel->transform());
  caption->AddComponent<RectTransform>()->size = {280, 40};
  caption->AddComponent<TextLabel>()->text = "按确认键继续";
  Frame();

  int partial = 0;
  for (int f = 0; f < 60; ++f) {
    walker->transform()->SetPosition(walker->transform()->position() + Vec3{4.3f, 0.7f, 0});
    spinner->transform()->SetLocalRotation(static_cast<float>(f) * 7.5f);
    if (f % 5 == 0) flipper->flipX = !flipper->flipX;
    flipper->color.a = 0.5f + 0.5f * static_cast<float>(f % 4) / 3.0f;
    if (f % 4 == 0) blinker->SetEnabled(!blinker->enabled());
    label->transform()->SetPosition({-60.0f + static_cast<float>(f) * 1.7f, -60});
    Frame();
    partial += DrawAndCompare(f);
  }
  EXPECT_GT(partial, 45) << "small changes over a still view draw in part";

  // Nothing changed: nothing drawn. A moved camera: the whole frame.
  const std::vector<Rect>* none = Graphics::RenderChanged();
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->empty());
  Camera::main()->transform()->SetPosition({3, 0});
  EXPECT_FALSE(DrawAndCompare(60));
}

}  // namespace
}  // namespace enginetest
