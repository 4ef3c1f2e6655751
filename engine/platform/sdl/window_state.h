#pragma once
// What a player expects a window to keep between runs: its size, and whether it was maximised
// or full screen. Kept in a small JSON file of its own in the data folder, beside (never inside)
// the game's preferences:
//   {"width": 1280, "height": 720, "maximized": false, "fullscreen": false}
// Sizes are the window's size when it last was a plain window, so leaving full screen returns to
// it. A damaged file, wrong types or absurd sizes are logged and give the defaults.

#include <optional>
#include <string>

namespace engine {

struct WindowState {
  static constexpr int kMinWidth = 320;
  static constexpr int kMinHeight = 180;
  static constexpr int kMaxSide = 16384;

  int width = 1280;
  int height = 720;
  bool maximized = false;
  bool fullscreen = false;

  // The stored state; nullopt when there is none yet (quietly) or it cannot be used (with a
  // warning naming the file and what is wrong).
  static std::optional<WindowState> Load(const std::string& path);
  static std::optional<WindowState> Parse(const std::string& text, std::string* why);
  bool Save(const std::string& path, std::string* error = nullptr) const;
  std::string ToJson() const;

  bool operator==(const WindowState&) const = default;
};

}  // namespace engine
