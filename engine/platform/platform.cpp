#include "engine/platform/platform.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {

// No window, no sound: logic only.
class NullPlatform : public Platform {
 public:
  bool Open(const PlatformOptions&, std::string*) override { return true; }
  void Close() override {}
  bool SaveScreenshot(const std::string& path, std::string* error) override {
    if (error) *error = "screenshots need the renderer";
    return false;
  }
};

// A bare window that lets the player close it; drawing arrives with the renderer.
class WindowPlatform : public Platform {
 public:
  ~WindowPlatform() override { Close(); }
  bool Open(const PlatformOptions& options, std::string* error) override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      if (error) *error = SDL_GetError();
      return false;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, SDL_WINDOW_RESIZABLE);
    if (!window_) {
      if (error) *error = SDL_GetError();
      return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    Engine::Get().AddHook(FrameStage::PollInput, [] {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) Engine::Get().RequestQuit();
        InputSystem::Get().HandleEvent(e);
      }
    });
    Engine::Get().AddHook(FrameStage::Render, [this] {
      if (!renderer_) return;
      SDL_SetRenderDrawColor(renderer_, 40, 32, 28, 255);
      SDL_RenderClear(renderer_);
      SDL_RenderPresent(renderer_);
    });
    return true;
  }
  void Close() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
  }
  bool SaveScreenshot(const std::string&, std::string* error) override {
    if (error) *error = "screenshots need the renderer";
    return false;
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace

std::unique_ptr<Platform> CreatePlatform(const PlatformOptions& options) {
  if (options.headless) return std::make_unique<NullPlatform>();
  return std::make_unique<WindowPlatform>();
}

}  // namespace engine
