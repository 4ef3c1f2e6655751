/*
 * Checks conversions between screen pixels and world units, the choice of the main camera, the
 * letterbox that keeps the picture at 16:9, and the camera that follows a target. The tests set
 * the screen size in Graphics, change cameras and components directly, and run Frame() where a
 * component has to update before its result is read. Where the picture itself matters, they probe
 * the pixels of a rendered surface.
 */
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/graphics.h"
#include "engine/render/letterbox.h"
#include "tests/engine/render/render_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

class CameraTest : public RenderTest {};

TEST_F(CameraTest, ScreenAndWorldConvertBothWays) {
  struct Case {
    int screenW, screenH;
    Vec3 cameraPos;
    float halfHeight;
    Rect viewport;
    Vec2 screen;
    Vec2 world;
  } cases[] = {
      // Design screen: one world unit per pixel, origin in the middle, y flipped.
      {1280, 720, {0, 0}, 360, {0, 0, 1, 1}, {640, 360}, {0, 0}},
      {1280, 720, {0, 0}, 360, {0, 0, 1, 1}, {0, 0}, {-640, 360}},
      {1280, 720, {0, 0}, 360, {0, 0, 1, 1}, {1280, 720}, {640, -360}},
      // The camera moved and zoomed out twice: two world units per pixel.
      {1280, 720, {100, -50}, 720, {0, 0, 1, 1}, {640 + 10, 360 + 20}, {120, -90}},
      // Twice the design resolution: two pixels per unit.
      {2560, 1440, {0, 0}, 360, {0, 0, 1, 1}, {1280 + 200, 720}, {100, 0}},
      // Letterboxed to the middle 75 % of a 4:3 screen (viewport y counts from the bottom).
      {960, 720, {0, 0}, 360, {0, 0.125f, 1, 0.75f}, {480, 360}, {0, 0}},
      {960, 720, {0, 0}, 360, {0, 0.125f, 1, 0.75f}, {480, 90}, {0, 360}},
  };
  // World units per pixel are twice the half height divided by the viewport's height in pixels.
  // For the moved camera that is 1440 / 720 = 2, so a pixel 10 right of and 20 below the middle is
  // (100 + 20, -50 - 40) = (120, -90). In the letterboxed rows the viewport starts 720 * 0.125 =
  // 90 pixels down, so y 90 is the top edge of the view, world y 360.
  for (const Case& c : cases) {
    Graphics::SetScreenSize(c.screenW, c.screenH);
    Camera* cam = MakeCamera(c.halfHeight);
    cam->transform()->SetPosition(c.cameraPos);
    cam->viewport = c.viewport;
    Vec3 w = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-3f) << c.screenW << "x" << c.screenH;
    EXPECT_NEAR(w.y, c.world.y, 1e-3f) << c.screenW << "x" << c.screenH;
    // Starts from the expected world point and not from w, so that an error in one direction
    // cannot cancel out in the other.
    Vec2 s = cam->WorldToScreenPoint(Vec3{c.world.x, c.world.y, 0});
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    // The camera has to be gone before the next row makes its own.
    Destroy(cam->gameObject());
    Frame();
  }
}

TEST_F(CameraTest, MainCameraPrefersTheTaggedOne) {
  // An untagged camera serves as the main one as long as no tagged camera is enabled, so it takes
  // over again once the tagged one is switched off.
  auto* other = GameObject::Create("Other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), other);
  Camera* tagged = MakeCamera();
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), other);
}

TEST_F(CameraTest, LetterboxKeepsSixteenByNine) {
  struct Case {
    const char* name;
    float w, h;
    Rect viewport;
  } cases[] = {
      {"4:3", 1024, 768, {0, 0.125f, 1, 0.75f}},
      {"16:9", 1280, 720, {0, 0, 1, 1}},
      {"21:9", 2520, 1080, {(1 - 0.761905f) / 2, 0, 0.761905f, 1}},
      {"portrait", 720, 1280, {0, (1 - 0.31640625f) / 2, 1, 0.31640625f}},
  };
  for (const Case& c : cases) {
    // On 4:3 the picture is 1024 * 9 / 16 = 576 of 768 pixels high, which is 0.75, and the spare
    // 0.25 is split into two margins of 0.125. On 21:9 it is 1080 * 16 / 9 = 1920 of 2520 pixels
    // wide, which is 0.7619.
    Rect v = Letterbox::ViewportFor(c.w, c.h, 16.0f / 9.0f);
    EXPECT_NEAR(v.x, c.viewport.x, 1e-4f) << c.name;
    EXPECT_NEAR(v.y, c.viewport.y, 1e-4f) << c.name;
    EXPECT_NEAR(v.width, c.viewport.width, 1e-4f) << c.name;
    EXPECT_NEAR(v.height, c.viewport.height, 1e-4f) << c.name;
  }
}

TEST_F(CameraTest, LetterboxComponentAddsABlackMatteBehindAndDrawsBars) {
  Camera* cam = MakeCamera(90, {0.9f, 0.8f, 0.2f, 1});
  cam->gameObject()->AddComponent<Letterbox>();
  ASSERT_EQ(Graphics::cameras().size(), 2u);
  // The order of the list is not relied on: the matte is whichever of the two cameras is not cam.
  Camera* matte = Graphics::cameras()[0] == cam ? Graphics::cameras()[1] : Graphics::cameras()[0];
  EXPECT_EQ(matte->depth, -100);
  EXPECT_FALSE(matte->drawsWorld);
  EXPECT_EQ(Camera::main(), cam);

  // 4:3: bars above and below; 21:9: bars left and right.
  Graphics::SetScreenSize(320, 240);
  Frame();  // the letterbox sizes the camera every frame
  SDL_Surface* tall = Render(320, 240);
  ASSERT_NE(tall, nullptr);
  // At 320x240 the picture is 180 high, which leaves bars of 30 pixels, so rows 5 and 235 lie
  // inside them.
  EXPECT_EQ(PixelAt(tall, 160, 5).r, 0);      // top bar
  EXPECT_EQ(PixelAt(tall, 160, 235).r, 0);    // bottom bar
  EXPECT_GT(PixelAt(tall, 160, 120).r, 200);  // the picture
  EXPECT_GOLDEN(tall, "letterbox_4x3");

  Graphics::SetScreenSize(420, 180);
  Frame();  // the letterbox resizes in LateUpdate
  SDL_Surface* wide = Render(420, 180);
  ASSERT_NE(wide, nullptr);
  // At 420x180 the picture is 320 wide, which leaves bars of 50 pixels at the sides.
  EXPECT_EQ(PixelAt(wide, 5, 90).r, 0);
  EXPECT_EQ(PixelAt(wide, 414, 90).r, 0);
  EXPECT_GT(PixelAt(wide, 210, 90).r, 200);
  EXPECT_NEAR(cam->viewport.width, 0.7619f, 1e-3f);
}

TEST_F(CameraTest, FollowCameraGlidesAndSnapsWhenSwitchedBackOn) {
  Camera* cam = MakeCamera();
  auto* hero = GameObject::Create("Hero");
  auto* follow = cam->gameObject()->AddComponent<FollowCamera>();
  follow->target = hero;
  follow->smoothTime = 0.5f;
  hero->transform()->SetPosition({100, 40});
  Frame();  // the first frame after enabling snaps
  EXPECT_FLOAT_EQ(cam->transform()->position().x, 100);
  EXPECT_FLOAT_EQ(cam->transform()->position().y, 0);  // y is not followed by default

  hero->transform()->SetPosition({300, 40});
  Frame();
  float x = cam->transform()->position().x;
  EXPECT_GT(x, 100);
  EXPECT_LT(x, 300);  // still gliding

  follow->SetEnabled(false);
  cam->transform()->SetPosition({-500, 0});
  hero->transform()->SetPosition({800, 0});
  Frame();
  EXPECT_FLOAT_EQ(cam->transform()->position().x, -500);  // held by hand while off
  follow->SetEnabled(true);
  // A glide would end somewhere between -500 and 800; only a snap lands on the hero in a single
  // frame.
  Frame();
  EXPECT_FLOAT_EQ(cam->transform()->position().x, 800);  // snapped, no glide
}

TEST_F(CameraTest, FollowCameraStaysInsideItsBounds) {
  Camera* cam = MakeCamera();
  auto* hero = GameObject::Create("Hero");
  auto* follow = cam->gameObject()->AddComponent<FollowCamera>();
  follow->target = hero;
  follow->useBounds = true;
  follow->boundsMin = {-200, 0};
  follow->boundsMax = {200, 0};
  // The hero stands far past the right bound, so even the first frame's snap must be held to 200.
  hero->transform()->SetPosition({1000, 0});
  Frame();
  EXPECT_FLOAT_EQ(cam->transform()->position().x, 200);
}

}  // namespace
}  // namespace enginetest
