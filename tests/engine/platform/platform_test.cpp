/*
 * Checks how software GL is told apart by its renderer and vendor strings, and that a platform
 * without a window draws only when a picture is asked for. The second test opens the platform,
 * runs frames through the fixture, then gets a picture two ways: from ScreenCapture, and from a
 * saved PNG that is read back with SDL_image.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/render/graphics.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/temp_dir.h"

namespace enginetest {
namespace {

using namespace engine;

TEST(SdlPlatformTest, SoftwareGlIsRecognisedByItsStrings) {
  struct Case {
    const char* renderer;
    const char* vendor;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa", true},
      {"softpipe", "Mesa", true},
      {"Google SwiftShader", "Google Inc.", true},
      {"Software Rasterizer", "Mesa Project", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "Intel", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", "AMD", false},
      {"", "", false},
  };
  // The AMD row contains "LLVM" and still expects false, so that word alone must not decide the
  // match. Empty strings are not software either.
  for (const Case& c : cases) EXPECT_EQ(SdlPlatform::IsSoftwareGl(c.renderer, c.vendor), c.software) << c.renderer;
}

class HeadlessPlatformTest : public RenderTest {};

TEST_F(HeadlessPlatformTest, DrawsOnlyForScreenshotsAndCaptures) {
  HeadlessPlatform platform;
  PlatformOptions options;
  options.headless = true;
  options.width = 256;
  options.height = 144;
  ASSERT_TRUE(platform.Open(options, nullptr));
  MakeCamera(72, {0.8f, 0.4f, 0.2f, 1});
  Frame(3);
  EXPECT_EQ(Graphics::renderer(), nullptr);  // nothing drawn, not even a renderer made

  std::shared_ptr<Texture> shot;
  // The lambda writes to shot by reference, so shot must outlive the next Frame(), by whose end it
  // has to be set.
  ScreenCapture::Capture([&](std::shared_ptr<Texture> t) { shot = std::move(t); });
  Frame();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 256);
  EXPECT_EQ(Graphics::lastFrame().cameras, 1);

  const TempDir scratch("shot");
  const std::string path = (scratch / "headless-shot.png").string();
  std::string error;
  ASSERT_TRUE(platform.SaveScreenshot(path, &error)) << error;
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 256);
  EXPECT_EQ(png->h, 144);
  SDL_FreeSurface(png);
  // A failed save must both return false and fill error.
  EXPECT_FALSE(platform.SaveScreenshot("/no/such/folder/shot.png", &error));
  EXPECT_FALSE(error.empty());
  platform.Close();
}

}  // namespace
}  // namespace enginetest
