/*
 * Draws lights, particles and a screen capture offscreen and checks them by single pixels, by
 * counts and by golden images. Each test builds its own small scene; Frame() moves the simulation
 * on and Render() gives the surface to read. The cameras show 180 world units on 180 pixels, so
 * world point (x, y) lands on pixel (160 + x, 90 - y), which is how the sampled positions are
 * chosen.
 */
#include <gtest/gtest.h>

#include "engine/render/light2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen_capture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

class LightTest : public RenderTest {
 protected:
  // A bright wall over the whole view gives the lights something to multiply. Without it a pixel
  // would show only the camera background.
  void Backdrop() {
    MakeCamera(90, {0.9f, 0.9f, 0.9f, 1});
    auto* r = GameObject::Create("wall")->AddComponent<SpriteRenderer>();
    r->SetSpritePath("sprites/ui/curtain_white.svg");
    r->transform()->SetLocalScale({0.25f, 0.25f, 1});  // 320 x 180: the whole view
  }
  // The radius and group defaults suit a light that is not looked up later; the lamps pass a group
  // so that the test can find them again through Light2D::Group.
  Light2D* AddLight(Light2D::Type type, Vec2 pos, Color color, float intensity, float radius = 60,
                    const char* group = "") {
    auto* go = GameObject::Create("light");
    go->transform()->SetPosition(pos);
    auto* l = go->AddComponent<Light2D>();
    l->type = type;
    l->color = color;
    l->intensity = intensity;
    l->radius = radius;
    l->group = group;
    return l;
  }
};

TEST_F(LightTest, SceneWithoutLightsIsUnlit) {
  Backdrop();
  SDL_Surface* f = Render();
  ASSERT_NE(f, nullptr);
  Rgba p = PixelAt(f, 160, 90);
  EXPECT_GT(p.r, 245);
  EXPECT_GT(p.b, 220);  // the "white" curtain is a warm cream
}

TEST_F(LightTest, GlobalAndPointLightsMultiplyTheWorldButNotTheScreenUi) {
  Backdrop();
  AddLight(Light2D::Type::Global, {}, {0.35f, 0.35f, 0.5f, 1}, 1);
  AddLight(Light2D::Type::Point, {-60, 0}, {1.0f, 0.8f, 0.4f, 1}, 1, 70, "lamps");
  AddLight(Light2D::Type::Point, {80, 20}, {0.4f, 1.0f, 0.5f, 1}, 0.8f, 50, "lamps");
  auto* hud = GameObject::Create("Hud");
  // Without scaling, canvas units are screen pixels, so the panel at (0, -70) is centred on pixel
  // (160, 160).
  hud->AddComponent<Canvas>()->scaleWithScreenSize = false;
  auto* panel = GameObject::Create("panel", hud->transform());
  panel->transform()->SetLocalPosition({0, -70});
  panel->AddComponent<RectTransform>()->size = {120, 20};
  panel->AddComponent<RawImage>()->color = {0.95f, 0.95f, 0.95f, 1};
  SDL_Surface* f = Render();
  ASSERT_NE(f, nullptr);
  // Pixel (10, 10) is world (-150, 80), about 120 units from the first lamp with radius 70 and
  // further still from the second, so only the global light reaches it. Pixel (100, 90) is world
  // (-60, 0), the centre of the first lamp. The third pixel is the middle of the panel, which
  // unlit gives 0.95 * 255, about 242.
  Rgba dark = PixelAt(f, 10, 10), lamp = PixelAt(f, 100, 90), hudPixel = PixelAt(f, 160, 160);
  EXPECT_NEAR(dark.r, 0.35 * 255, 6);  // the ambient light only
  EXPECT_GT(lamp.r, 230);              // under the warm lamp
  EXPECT_GT(hudPixel.r, 235);          // the canvas is not lit
  EXPECT_GOLDEN(f, "lights_global_and_point");

  EXPECT_EQ(Light2D::Group("lamps").size(), 2u);
  // The group hands out the live lights, so the change shows in the next Render(). With both lamps
  // at zero the lamp pixel falls back to the ambient level, 0.35 * 255, about 89.
  for (Light2D* l : Light2D::Group("lamps")) l->intensity = 0;
  SDL_Surface* off = Render();
  EXPECT_NEAR(PixelAt(off, 100, 90).r, 0.35 * 255, 6);
}

class ParticleTest : public RenderTest {};

TEST_F(ParticleTest, BurstRateLifetimeAndColourOverLife) {
  MakeCamera(90, {0.2f, 0.25f, 0.3f, 1});
  auto* go = GameObject::Create("puff");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->burst = 12;
  ps->rate = 30;
  // Longer than the 0.25 s of emission, so no particle dies before the count is taken and the
  // total is the burst plus what the rate added.
  ps->lifetime = 0.5f;
  ps->loop = false;
  ps->duration = 0.25f;
  ps->speedMin = 40;
  ps->speedMax = 80;
  ps->spread = 60;
  ps->startSize = 14;
  ps->endSize = 4;
  ps->startColor = {1, 0.9f, 0.5f, 1};
  ps->endColor = {1, 0.3f, 0.2f, 0};
  ps->SetSpritePath("sprites/fx/dust_vertical_0.svg");
  Frame();  // Start plays: the burst
  EXPECT_EQ(ps->particleCount(), 12);
  Frame(15);  // 0.25 s at 30 per second adds about 7
  // 0.25 * 30 is 7.5 particles, so the bounds of 6 and 8 leave room for how the fraction and the
  // first frame are counted.
  int afterEmission = ps->particleCount();
  EXPECT_GE(afterEmission, 12 + 6);
  EXPECT_LE(afterEmission, 12 + 8);
  // Emission has ended while its particles are still alive, so the golden image below still has
  // something to show.
  EXPECT_FALSE(ps->isPlaying());
  SDL_Surface* f = Render();
  ASSERT_NE(f, nullptr);
  EXPECT_GOLDEN(f, "particles_burst");
  Frame(40);  // every particle has outlived its half second
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ParticlesStayWhereTheyWereBorn) {
  auto* go = GameObject::Create("trail");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  // With no speed of its own, and with playOnAwake off so that Emit(1) makes the only particle, a
  // shift in the bounds could come only from following the emitter to x = 500.
  ps->speedMin = ps->speedMax = 0;
  Frame();
  ps->Emit(1);
  go->transform()->SetPosition({500, 0});
  Frame();
  Rect b = ps->Bounds();
  EXPECT_NEAR(b.Center().x, 0, 1e-3f);
}

class CaptureTest : public RenderTest {};

TEST_F(CaptureTest, CaptureFillsARawImageWithTheFrame) {
  MakeCamera(90, {0.3f, 0.5f, 0.8f, 1});
  auto* hero = GameObject::Create("hero")->AddComponent<SpriteRenderer>();
  hero->SetSpritePath("sprites/fennow/idle_0.svg");
  hero->transform()->SetLocalScale({0.6f, 0.6f, 1});
  hero->transform()->SetPosition({0, -70});
  auto* hud = GameObject::Create("Hud");
  hud->AddComponent<Canvas>()->scaleWithScreenSize = false;
  auto* shotGo = GameObject::Create("photo", hud->transform());
  shotGo->transform()->SetLocalPosition({100, 50});
  shotGo->AddComponent<RectTransform>()->size = {96, 54};
  auto* photo = shotGo->AddComponent<RawImage>();
  ScreenCapture::CaptureInto(photo);
  // The capture is only requested so far; the texture arrives with the next Render().
  EXPECT_FALSE(photo->texture);
  Render();  // the headless platform draws offscreen when a capture is pending
  ASSERT_TRUE(photo->texture);
  EXPECT_EQ(photo->texture->width(), 320);
  EXPECT_EQ(photo->texture->height(), 180);
  hero->transform()->SetPosition({-110, -70});  // the live scene moves on; the photo does not
  SDL_Surface* f = Render();
  ASSERT_NE(f, nullptr);
  EXPECT_GOLDEN(f, "capture_in_raw_image");
}

}  // namespace
}  // namespace enginetest
