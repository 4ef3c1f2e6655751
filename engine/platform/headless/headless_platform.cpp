/*
 * Runs the engine without a window: Open fixes the screen size and adds a Render hook that draws
 * offscreen just when a capture is pending, SaveScreenshot draws on demand, and Close takes the
 * hook out and releases the offscreen surface.
 */
#include "engine/platform/headless/headless_platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/graphics.h"

namespace engine {

HeadlessPlatform::~HeadlessPlatform() { Close(); }

bool HeadlessPlatform::Open(const PlatformOptions& options, std::string*) {
  width_ = options.width > 0 ? options.width : 1280;
  height_ = options.height > 0 ? options.height : 720;
  Graphics::SetScreenSize(width_, height_);
  renderHook_ = Engine::Get().AddHook(FrameStage::Render, [this] {
    // Only a capture makes a headless frame worth drawing.
    if (Graphics::CapturePending()) Graphics::RenderOffscreen(width_, height_);
  });
  InstallCommonHooks();
  return true;
}

bool HeadlessPlatform::SaveScreenshot(const std::string& path, std::string* error) {
  SDL_Surface* s = Graphics::RenderOffscreen(width_, height_);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  return SavePngAtomic(s, path, error);
}

void HeadlessPlatform::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  Graphics::SetScreenSize(width_, height_);
}

void HeadlessPlatform::Close() {
  // The engine may already be gone when the destructor gets here, and the id zeroed below keeps a
  // second Close from removing the hook again.
  if (Engine* e = Engine::TryGet(); e && renderHook_) e->RemoveHook(renderHook_);
  renderHook_ = 0;
  Graphics::ReleaseOffscreen();
}

}  // namespace engine
