#pragma once
// The window platform: a resizable SDL window and a renderer. The renderer is the GPU one when a
// real GPU is there; on a software GL (llvmpipe and the like, which costs far more CPU and memory
// than SDL's own software renderer) it takes the software renderer instead, without even trying
// the GL when the machine has no GPU device. FENNOW_RENDERER=gpu or =software (or
// PlatformOptions::renderer) forces a choice. Vsync is asked for on the GPU renderer, and every
// path is paced to the display's refresh rate (a software GL may not honour vsync). A frame that
// would look exactly like the last one (same Graphics::FrameSignature) is not drawn again; window
// events force a redraw. On the software renderer only the rectangles that changed are drawn and
// shown (Graphics::RenderChanged); FENNOW_WHOLE_FRAMES=1 draws whole frames there too.
// FENNOW_FRAME_STATS=1 logs how many frames were drawn and skipped, and the longest, every five
// seconds.
//
// F11 and Alt+Enter switch between the window and the full screen (the desktop's resolution);
// those keys never reach the game. With PlatformOptions::windowStateFile the window opens at
// the size, maximised and full-screen state it had when it last closed (window_state.h).
// F9 calls PlatformOptions::onRecordKey; while a recording runs a small red mark shows in the
// top right corner (drawn over the frame, never into screenshots).

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <SDL_rect.h>

#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl/window_state.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlPlatform : public Platform {
 public:
  ~SdlPlatform() override;
  bool Open(const PlatformOptions& options, std::string* error) override;
  void Close() override;
  bool SaveScreenshot(const std::string& path, std::string* error) override;
  bool headless() const override { return false; }
  void Resize(int width, int height) override;
  void ShowRecordingMark(bool on) override;
  std::string rendererName() const override { return rendererName_; }

  // True when the GL strings name a software rasteriser.
  static bool IsSoftwareGl(const std::string& renderer, const std::string& vendor);

  SDL_Window* window() const { return window_; }
  bool fullscreen() const;
  void SetFullscreen(bool on);
  // The size, maximised and full-screen state as the window file would keep them now.
  WindowState windowState() const;

 private:
  void Poll();
  // F11 and Alt+Enter: true when the event was the platform's own and the game must not see it.
  bool HandleWindowKeys(const SDL_Event& e);
  void TrackWindow(const SDL_Event& e);
  void SaveWindowState() const;
  void DrawRecordingMark();
  SDL_Rect RecordingMarkRect() const;
  void Render();
  void Pace();
  void ReportFrames();
  int DisplayRate() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string rendererName_;
  int displayRate_ = 60;
  bool forceRedraw_ = true;
  std::uint64_t lastSignature_ = 0;
  int skippedFrames_ = 0;
  int drawnFrames_ = 0;
  int partialFrames_ = 0;
  bool keepsPicture_ = false;
  std::vector<SDL_Rect> rects_;
  bool frameStats_ = false;
  std::uint64_t statsSince_ = 0;
  std::uint64_t lastFrameCounter_ = 0;
  double longestFrame_ = 0;
  std::uint64_t lastPresent_ = 0;
  HookId pollHook_ = 0, renderHook_ = 0;
  std::string windowStateFile_;
  int windowedWidth_ = 0, windowedHeight_ = 0;  // the size as a plain window
  std::vector<int> swallowedKeys_;              // keys down for a window shortcut, until they come up
  bool deviceInput_ = true;
  std::function<void()> onRecordKey_;
  bool recordingMark_ = false;
  std::pair<int, int> fixedScreen_{0, 0};  // a replay's recorded screen size, once it set one
};

}  // namespace engine
