#pragma once
// The platform under the engine: a window with a renderer and an audio device, or nothing at all
// (headless). The engine's frame hooks are how a platform takes part in a frame.

#include <memory>
#include <string>

namespace engine {

struct PlatformOptions {
  bool headless = false;
  int width = 1280;
  int height = 720;
  std::string title = "Fennow";
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual bool Open(const PlatformOptions& options, std::string* error) = 0;
  virtual void Close() = 0;
  // Draws the current frame into a PNG file.
  virtual bool SaveScreenshot(const std::string& path, std::string* error) = 0;
};

std::unique_ptr<Platform> CreatePlatform(const PlatformOptions& options);

}  // namespace engine
