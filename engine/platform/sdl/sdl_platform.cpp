/*
 * Opens a resizable SDL window with a GPU or software renderer and takes part in the engine's
 * frames through two hooks. Poll drains the SDL queue, holds back the window's own shortcuts and
 * passes the rest to the listeners and, unless device input is off, to the input system. Render
 * draws the frame, or skips it when its signature matches the last one drawn. The two are linked
 * by forceRedraw_, which window events, resizes and screenshots set and the next drawn frame
 * clears. Close saves the window's state while the window still exists.
 */
#include "engine/platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/platform/sdl_events.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

std::string Lower(std::string s) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // bytes above 127 become where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The GL strings of the context the renderer made (empty when it is not a GL renderer).
void ReadGlStrings(std::string* renderer, std::string* vendor) {
  using GetString = const unsigned char* (*)(unsigned int);
  // Looked up at run time, so nothing here links against GL. glGetString needs a current context;
  // without one both strings stay as the caller passed them.
  auto fn = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!fn || !SDL_GL_GetCurrentContext()) return;
  const unsigned kVendor = 0x1F00, kRenderer = 0x1F01;
  if (const unsigned char* r = fn(kRenderer)) *renderer = reinterpret_cast<const char*>(r);
  if (const unsigned char* v = fn(kVendor)) *vendor = reinterpret_cast<const char*>(v);
}

// The window icon, drawn at 64 pixels when it is an SVG.
void SetWindowIcon(SDL_Window* window, const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  SDL_Surface* icon = nullptr;
  if (rw) icon = path.ends_with(".svg") ? IMG_LoadSizedSVG_RW(rw, 64, 64) : IMG_Load_RW(rw, 0);
  // Neither loader closes the stream (IMG_Load_RW is told not to by its 0), so it is closed here
  // whether or not decoding worked.
  if (rw) SDL_RWclose(rw);
  if (!icon) {
    Log::Warning("[Platform] no window icon: cannot read " + path);
    return;
  }
  SDL_SetWindowIcon(window, icon);
  // SDL keeps its own copy of the icon, so the surface can go at once.
  SDL_FreeSurface(icon);
}

}  // namespace

bool SdlPlatform::IsSoftwareGl(const std::string& renderer, const std::string& vendor) {
  // Words are looked for anywhere in either string, so "llvmpipe (LLVM, 256 bits)" matches. Two
  // empty strings, left when there is no GL context, match nothing and the renderer is kept.
  std::string r = Lower(renderer), v = Lower(vendor);
  for (const char* word : {"llvmpipe", "softpipe", "swiftshader", "software rasterizer", "swrast"})
    if (r.find(word) != std::string::npos || v.find(word) != std::string::npos) return true;
  return false;
}

SdlPlatform::~SdlPlatform() { Close(); }

bool SdlPlatform::Open(const PlatformOptions& options, std::string* error) {
  if (!options.appId.empty()) {
    // Read when the video subsystem starts; a value the user set stays.
    setenv("SDL_VIDEO_X11_WMCLASS", options.appId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.appId.c_str(), 0);
  }
  SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  windowStateFile_ = options.windowStateFile;
  deviceInput_ = options.deviceInput;
  onRecordKey_ = options.onRecordKey;
  WindowState state;
  state.width = options.width;
  state.height = options.height;
  // The options' size is the fallback: Load gives nullopt for a missing or unusable file, while a
  // usable one replaces the whole state.
  if (!windowStateFile_.empty()) state = WindowState::Load(windowStateFile_).value_or(state);
  // A window remembered from a larger screen still fits this one.
  SDL_Rect usable;
  // With a usable area of 1366 x 728, a remembered 1920 x 1080 becomes 1366 x 728. A display
  // smaller than the minimum does not push the window below 320 x 180.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    state.width = std::min(state.width, std::max(usable.w, WindowState::kMinWidth));
    state.height = std::min(state.height, std::max(usable.h, WindowState::kMinHeight));
  }
  windowedWidth_ = state.width;
  windowedHeight_ = state.height;
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (state.maximized) flags |= SDL_WINDOW_MAXIMIZED;
  if (state.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, state.width,
                             state.height, flags);
  if (!window_) {
    if (error) *error = SDL_GetError();
    return false;
  }
  if (!options.iconPath.empty()) SetWindowIcon(window_, options.iconPath);
  std::string choice = options.renderer;
  // A variable that is set but empty still replaces the option and so asks for the automatic
  // choice. Its value is lowered here, whereas options.renderer has to be lower case already.
  if (const char* env = std::getenv("FENNOW_RENDERER")) choice = Lower(env);
  if (!choice.empty() && choice != "gpu" && choice != "software") {
    Log::Warning("[Platform] FENNOW_RENDERER must be gpu or software, not '" + choice + "'; choosing by itself");
    choice.clear();
  }
#ifdef __linux__
  // No GPU device at all: any GL would be a software one, and only opening it costs memory.
  if (choice.empty() && !std::filesystem::exists("/dev/dri")) {
    Log::Info("[Platform] no GPU device; using the software renderer");
    choice = "software";
  }
#endif
  if (choice != "software") {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Only the automatic choice is tested for a software GL: an explicit "gpu" keeps the
    // accelerated renderer even there. If that renderer cannot be created, both cases fall back to
    // the software one below.
    if (renderer_ && choice.empty()) {
      std::string glRenderer, glVendor;
      ReadGlStrings(&glRenderer, &glVendor);
      if (IsSoftwareGl(glRenderer, glVendor)) {
        Log::Info("[Platform] the GL is a software one (" + glRenderer + "); using the software renderer");
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
      }
    }
  }
  if (!renderer_) {
    // Without this hint SDL may show the window's surface through an accelerated renderer,
    // bringing back the GL that was just avoided.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    if (error) *error = SDL_GetError();
    Close();
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
  // Partial drawing needs the last picture to be still in place, which a GPU back buffer does not
  // promise after a present.
  keepsPicture_ = rendererName_ == "software" && !std::getenv("FENNOW_WHOLE_FRAMES");
  Log::Info("[Platform] renderer: " + rendererName_);
  Graphics::SetRenderer(renderer_);
  int w = options.width, h = options.height;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  Graphics::SetScreenSize(w, h);

  frameStats_ = std::getenv("FENNOW_FRAME_STATS") != nullptr;
  displayRate_ = DisplayRate();
  Engine& engine = Engine::Get();
  pollHook_ = engine.AddHook(
      FrameStage::PollInput, [this] { Poll(); }, -100);
  renderHook_ = engine.AddHook(FrameStage::Render, [this] { Render(); });
  InstallCommonHooks();
  return true;
}

void SdlPlatform::Poll() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Tracking comes before the shortcut check, which may end this event's handling. A swallowed
    // key reaches neither the input system nor the listeners, while a quit request gets through
    // even when device input is off.
    TrackWindow(e);
    if (HandleWindowKeys(e)) continue;
    // A replay plays its own input (focus and size included): the window's stays out of it.
    if (deviceInput_) InputSystem::Get().HandleEvent(e);
    DispatchSdlEvent(e);
    if (e.type == SDL_QUIT) Engine::Get().RequestQuit();
    // A window event may have uncovered or resized the picture, and a reset loses what the
    // renderer had stored, so the next frame is drawn even if its signature is unchanged.
    if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
      forceRedraw_ = true;
  }
}

bool SdlPlatform::HandleWindowKeys(const SDL_Event& e) {
  if (e.type == SDL_KEYUP) {
    // The release is matched by key alone, not by the modifiers held now: after Alt+Enter, Enter's
    // release is swallowed even if Alt came up first. Otherwise the game would see a release
    // without a press.
    auto it = std::find(swallowedKeys_.begin(), swallowedKeys_.end(), e.key.keysym.sym);
    if (it == swallowedKeys_.end()) return false;
    swallowedKeys_.erase(it);
    return true;
  }
  if (e.type != SDL_KEYDOWN) return false;
  const SDL_Keycode key = e.key.keysym.sym;
  const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  // Without a callback F9 is an ordinary key and goes on to the game.
  const bool record = key == SDLK_F9 && onRecordKey_;
  if (key != SDLK_F11 && !record && !(enter && (e.key.keysym.mod & KMOD_ALT))) return false;
  // Repeats of a held shortcut are consumed without acting, so holding F11 switches once and adds
  // one entry to swallowedKeys_.
  if (!e.key.repeat) {
    swallowedKeys_.push_back(key);
    if (record) onRecordKey_();
    else SetFullscreen(!fullscreen());
  }
  return true;
}

void SdlPlatform::TrackWindow(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT || !window_ || e.window.windowID != SDL_GetWindowID(window_)) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  // Full-screen, maximised and minimised sizes are left out; otherwise leaving such a state would
  // bring back its size instead of the plain window's.
  if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
      !(flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) {
    windowedWidth_ = e.window.data1;
    windowedHeight_ = e.window.data2;
  }
}

// SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so this test also holds
// for the desktop mode SetFullscreen uses.
bool SdlPlatform::fullscreen() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN); }

void SdlPlatform::SetFullscreen(bool on) {
  if (!window_ || on == fullscreen()) return;
  if (on) {
    // Leaving full screen comes back to this size.
    WindowState now = windowState();
    windowedWidth_ = now.width;
    windowedHeight_ = now.height;
  }
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("[Platform] cannot ") + (on ? "enter" : "leave") + " full screen: " + SDL_GetError());
    return;
  }
  if (!on) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  forceRedraw_ = true;
  Log::Info(std::string("[Platform] full screen ") + (on ? "on" : "off"));
  // Saved now as well as in Close, so the choice outlives a run that ends without reaching Close.
  SaveWindowState();
}

void SdlPlatform::Resize(int width, int height) {
  if (!window_) return;
  // This has to come first: SetFullscreen(false) puts the earlier windowed size back and would
  // undo a size set before it.
  if (fullscreen()) SetFullscreen(false);
  SDL_SetWindowSize(window_, width, height);
  // The game keeps seeing this size even where the window cannot take it (a smaller display):
  // the picture is scaled into the window instead, drawn whole every time.
  fixedScreen_ = {width, height};
  SDL_RenderSetLogicalSize(renderer_, width, height);
  // Partial drawing hands frame rectangles to the window as window pixels, and the two no longer
  // agree once the picture is scaled.
  keepsPicture_ = false;
  Graphics::SetScreenSize(width, height);
  // Render stops telling the input system the size once fixedScreen_ is set, so it has to be told
  // here.
  if (InputSystem* input = InputSystem::TryGet()) input->SetScreenSize({width, height});
  forceRedraw_ = true;
}

void SdlPlatform::ShowRecordingMark(bool on) {
  recordingMark_ = on;
  forceRedraw_ = true;
}

SDL_Rect SdlPlatform::RecordingMarkRect() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // For an output 1280 wide the box runs from x = 1240 to 1268, leaving 12 pixels to the right
  // edge. Render shows just this box for the mark, so the drawing must stay inside it.
  return {w - 40, 12, 28, 28};
}

void SdlPlatform::DrawRecordingMark() {
  // A brick-red dot with an ink rim in the top right corner.
  const SDL_Rect box = RecordingMarkRect();
  const float cx = static_cast<float>(box.x) + 14, cy = static_cast<float>(box.y) + 14;
  auto disc = [&](float radius, SDL_Color colour) {
    constexpr int kSides = 24;
    SDL_Vertex v[kSides + 1];
    int indices[kSides * 3];
    v[0] = {{cx, cy}, colour, {0, 0}};
    // A fan of 24 triangles around v[0], with the rim in v[1] to v[24]. The modulo closes it: k =
    // 22 gives 0, 23, 24 and k = 23 gives 0, 24, 1.
    for (int k = 0; k < kSides; ++k) {
      const float a = static_cast<float>(k) * 6.2831853f / kSides;
      v[k + 1] = {{cx + radius * std::cos(a), cy + radius * std::sin(a)}, colour, {0, 0}};
      indices[k * 3] = 0;
      indices[k * 3 + 1] = k + 1;
      indices[k * 3 + 2] = (k + 1) % kSides + 1;
    }
    SDL_RenderGeometry(renderer_, nullptr, v, kSides + 1, indices, kSides * 3);
  };
  // The wider disc goes first, so the second leaves a rim 3 pixels wide; in the other order the
  // rim colour would cover everything.
  disc(12, {0x4a, 0x30, 0x26, 255});
  disc(9, {0xc4, 0x55, 0x3b, 255});
}

// Starts from the remembered windowed size and takes the live one only while the window is plain.
// The final clamp keeps both sides within the limits WindowState::Parse accepts, so a saved state
// can be loaded again.
WindowState SdlPlatform::windowState() const {
  WindowState s;
  s.width = windowedWidth_;
  s.height = windowedHeight_;
  if (!window_) return s;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  s.fullscreen = flags & SDL_WINDOW_FULLSCREEN;
  s.maximized = flags & SDL_WINDOW_MAXIMIZED;
  if (!(flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
    SDL_GetWindowSize(window_, &s.width, &s.height);
  s.width = std::clamp(s.width, WindowState::kMinWidth, WindowState::kMaxSide);
  s.height = std::clamp(s.height, WindowState::kMinHeight, WindowState::kMaxSide);
  return s;
}

void SdlPlatform::SaveWindowState() const {
  if (windowStateFile_.empty() || !window_) return;
  std::string why;
  if (!windowState().Save(windowStateFile_, &why)) Log::Warning("[Platform] cannot keep the window's size: " + why);
}

void SdlPlatform::Render() {
  if (!renderer_) return;
  // Called ahead of the skip test so that skipped frames count in the timing too.
  ReportFrames();
  int w = 0, h = 0;
  if (fixedScreen_.first > 0) {
    Graphics::SetScreenSize(fixedScreen_.first, fixedScreen_.second);
  } else if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) {
    Graphics::SetScreenSize(w, h);
    if (InputSystem* input = InputSystem::TryGet()) input->SetScreenSize({w, h});
  }
  // A still frame is not drawn again: the window keeps showing the last one.
  const std::uint64_t signature = Graphics::FrameSignature();
  if (!forceRedraw_ && signature == lastSignature_) {
    ++skippedFrames_;
    Pace();
    return;
  }
  // Copied before the flag is cleared, because RenderChanged must still learn that the whole
  // picture is due.
  const bool whole = forceRedraw_;
  forceRedraw_ = false;
  lastSignature_ = signature;
  ++drawnFrames_;
  if (keepsPicture_) {
    // The software renderer draws straight into the window's surface, which keeps its picture
    // between frames: draw and show only what changed.
    const std::vector<Rect>* changed = Graphics::RenderChanged(whole);
    if (recordingMark_) DrawRecordingMark();
    Pace();
    // A null list falls through to SDL_RenderPresent at the end, which shows everything. An empty
    // list shows nothing, apart from the recording mark when it is on.
    if (changed) {
      // SDL queues its drawing; the flush carries it out on the window's surface before the
      // rectangles are copied to the screen.
      SDL_RenderFlush(renderer_);
      rects_.clear();
      for (const Rect& r : *changed)
        rects_.push_back(
            {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)});
      // The mark is drawn after RenderChanged has made its list, so its box must be added or the
      // mark might not show.
      if (recordingMark_) rects_.push_back(RecordingMarkRect());
      if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
      ++partialFrames_;
      return;
    }
  } else {
    Graphics::RenderFrame();
    if (recordingMark_) DrawRecordingMark();
    // Waiting between drawing and presenting lets the drawing time count towards the frame, so
    // pictures appear at even steps.
    Pace();
  }
  SDL_RenderPresent(renderer_);
}

void SdlPlatform::ReportFrames() {
  // FENNOW_FRAME_STATS=1: every five seconds, how many frames were drawn and how many skipped.
  // The longest frame is the longest time from one frame's drawing to the next one's.
  if (!frameStats_) return;
  const std::uint64_t now = SDL_GetTicks64();
  const std::uint64_t counter = SDL_GetPerformanceCounter();
  // Zero means no earlier frame. A difference taken from it would be reported as an enormous first
  // frame.
  if (lastFrameCounter_)
    longestFrame_ = std::max(longestFrame_, static_cast<double>(counter - lastFrameCounter_) * 1000.0 /
                                                static_cast<double>(SDL_GetPerformanceFrequency()));
  lastFrameCounter_ = counter;
  if (!statsSince_) statsSince_ = now;
  if (now - statsSince_ < 5000) return;
  Log::Info("[Platform] drawn " + std::to_string(drawnFrames_) + " (" + std::to_string(partialFrames_) +
            " in part), skipped " + std::to_string(skippedFrames_) + " frames in " + std::to_string(now - statsSince_) +
            " ms; the longest took " + std::to_string(static_cast<int>(std::lround(longestFrame_))) + " ms");
  drawnFrames_ = skippedFrames_ = partialFrames_ = 0;
  longestFrame_ = 0;
  statsSince_ = now;
}

// A failed query or a rate outside 24 to 500 (SDL gives 0 when it does not know) yields 60, so
// Pace never divides by zero. A window without a known display uses the first one.
int SdlPlatform::DisplayRate() const {
  SDL_DisplayMode mode;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate >= 24 &&
      mode.refresh_rate <= 500)
    return mode.refresh_rate;
  return 60;
}

void SdlPlatform::Pace() {
  // Every path keeps to the display's rate: the software renderer has no vsync, a software GL
  // may ignore it, and a frame not presented waits for nothing. Where vsync does hold, the
  // present has already taken the frame's time and this waits no more.
  const std::uint64_t freq = SDL_GetPerformanceFrequency();
  const std::uint64_t frame = freq / static_cast<std::uint64_t>(displayRate_);
  std::uint64_t now = SDL_GetPerformanceCounter();
  if (lastPresent_ && now - lastPresent_ < frame) {
    // With 1,000,000 ticks a second at 60 Hz a frame is 16,666 ticks; if 10,000 have passed, 6,666
    // remain and the delay is 6 ms. Rounding down leaves some room for SDL_Delay sleeping longer
    // than asked.
    auto ms = static_cast<Uint32>((frame - (now - lastPresent_)) * 1000 / freq);
    if (ms > 0) SDL_Delay(ms);
  }
  lastPresent_ = SDL_GetPerformanceCounter();
}

bool SdlPlatform::SaveScreenshot(const std::string& path, std::string* error) {
  if (!renderer_) {
    if (error) *error = "the window is closed";
    return false;
  }
  // The frame is drawn anew and read back before any present, since a present leaves the back
  // buffer's contents undefined.
  Graphics::RenderFrame();
  forceRedraw_ = true;  // the back buffer now holds the screenshot's frame
  SDL_Surface* s = Graphics::ReadPixels();
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  bool ok = SavePngAtomic(s, path, error);
  SDL_FreeSurface(s);
  return ok;
}

void SdlPlatform::Close() {
  SaveWindowState();
  if (Engine* e = Engine::TryGet()) {
    // The hooks capture this, so any left in the engine would call into a destroyed object.
    if (pollHook_) e->RemoveHook(pollHook_);
    if (renderHook_) e->RemoveHook(renderHook_);
  }
  pollHook_ = renderHook_ = 0;
  if (renderer_) {
    // Graphics must let go of the renderer before it is destroyed, but a different renderer set
    // since then is left alone.
    if (Graphics::renderer() == renderer_) Graphics::SetRenderer(nullptr);
    SDL_DestroyRenderer(renderer_);
  }
  if (window_) SDL_DestroyWindow(window_);
  // Cleared so that the destructor's Close, after an explicit one, finds nothing to save or
  // destroy.
  renderer_ = nullptr;
  window_ = nullptr;
}

}  // namespace engine
