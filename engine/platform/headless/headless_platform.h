#pragma once
// The headless platform: no window, no event polling. Frames are not drawn, so logic runs fast;
// when a frame must be seen (a screenshot, or a screen capture asked for during the frame) the
// software renderer draws it into an offscreen surface of the configured size.

#include <string>

#include "engine/engine.h"
#include "engine/platform/platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
 public:
  ~HeadlessPlatform() override;
  bool Open(const PlatformOptions& options, std::string* error) override;
  void Close() override;
  bool SaveScreenshot(const std::string& path, std::string* error) override;
  bool headless() const override { return true; }
  void Resize(int width, int height) override;
  std::string rendererName() const override { return "offscreen software"; }

 private:
  int width_ = 1280, height_ = 720;
  HookId renderHook_ = 0;
};

}  // namespace engine
