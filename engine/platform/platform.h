#pragma once
// The platform under the engine: a window with a renderer (platform/sdl), or nothing at all
// (platform/headless, which still draws into an offscreen surface when a frame must be seen:
// a screenshot or a screen capture). The engine's frame hooks are how a platform takes part in a
// frame: it polls SDL events in FrameStage::PollInput and draws in FrameStage::Render.
//
// Raw events: the window platform hands every SDL event it polls to the listeners added with
// AddSdlEventListener (engine/platform/sdl_events.h); the input module subscribes there.

#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

struct PlatformOptions {
  bool headless = false;
  int width = 1280;
  int height = 720;
  std::string title = "Fennow";
  // The window's own icon (an SVG or PNG file; empty: the desktop's default), and the id the
  // desktop matches the window with its menu entry by (the window class).
  std::string iconPath;
  std::string appId;
  // Where the window keeps its size and full-screen state between runs (WindowState); empty:
  // nowhere, it opens at width x height.
  std::string windowStateFile;
  // False while a replay plays: the window's keys, mouse, touches and pads do not reach the game.
  bool deviceInput = true;
  // F9 in the window (starting or stopping a recording); the key never reaches the game.
  std::function<void()> onRecordKey;
  // "gpu", "software" or "" (auto: the GPU unless it is a software GL). The environment
  // variable FENNOW_RENDERER overrides it.
  std::string renderer;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual bool Open(const PlatformOptions& options, std::string* error) = 0;
  virtual void Close() = 0;
  // Draws the current frame into a PNG file.
  virtual bool SaveScreenshot(const std::string& path, std::string* error) = 0;
  virtual bool headless() const = 0;
  // The screen's size in pixels (a replay's recorded one): the window's, or the offscreen one's.
  virtual void Resize(int width, int height) = 0;
  // A small mark in a corner of the window while a recording runs; never in screenshots.
  virtual void ShowRecordingMark(bool on) {}
  // A short description of the drawing path ("software", "opengl", "offscreen software", ...).
  virtual std::string rendererName() const = 0;
};

std::unique_ptr<Platform> CreatePlatform(const PlatformOptions& options);

// Shared by both platforms: frame hooks every platform needs (sprite and sound sweep after a scene
// switch, pointer routing). Returns false when no engine exists.
bool InstallCommonHooks();

// Writes a surface as a PNG file through a temporary beside it (Files::WriteAtomicWith): only a
// regular file at path is replaced.
bool SavePngAtomic(SDL_Surface* surface, const std::string& path, std::string* error);

}  // namespace engine
