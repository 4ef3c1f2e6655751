#pragma once
// The keyboard as the engine sees it: which keys are held, went down or came up this frame.
// States are latched once at frame start, so they never change inside a frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace engine {

// Key codes are the platform's virtual key codes (printable keys are their lowercase character).
using KeyCode = std::int32_t;

namespace keys {
inline constexpr KeyCode kUnknown = 0;
inline constexpr KeyCode kBackspace = 8;
inline constexpr KeyCode kTab = 9;
inline constexpr KeyCode kReturn = 13;
inline constexpr KeyCode kEscape = 27;
inline constexpr KeyCode kSpace = 32;
inline constexpr KeyCode kA = 'a';
inline constexpr KeyCode kB = 'b';
inline constexpr KeyCode kD = 'd';
inline constexpr KeyCode kS = 's';
inline constexpr KeyCode kW = 'w';
inline constexpr KeyCode kScancodeBit = 1 << 30;
inline constexpr KeyCode kRight = 79 | kScancodeBit;
inline constexpr KeyCode kLeft = 80 | kScancodeBit;
inline constexpr KeyCode kDown = 81 | kScancodeBit;
inline constexpr KeyCode kUp = 82 | kScancodeBit;
inline constexpr KeyCode kKeypadEnter = 88 | kScancodeBit;
inline constexpr KeyCode kLeftCtrl = 224 | kScancodeBit;
inline constexpr KeyCode kLeftShift = 225 | kScancodeBit;
inline constexpr KeyCode kLeftAlt = 226 | kScancodeBit;
inline constexpr KeyCode kRightCtrl = 228 | kScancodeBit;
inline constexpr KeyCode kRightShift = 229 | kScancodeBit;
inline constexpr KeyCode kRightAlt = 230 | kScancodeBit;
}  // namespace keys

// "Space", "Enter", "Esc", "Left", "LeftShift", "B", "F1", ... (case-insensitive). Unknown: kUnknown.
KeyCode KeyFromName(std::string_view name);
// A readable name for messages and prompts ("Space", "Left", "B").
std::string KeyName(KeyCode key);

class Keyboard {
 public:
  // Raw side, fed by device events (or a script) between frames.
  void Press(KeyCode key);
  void Release(KeyCode key);
  void ReleaseAll();  // the window lost focus
  // Frame start: what happened since the last latch becomes this frame's state.
  void Latch();

  bool Held(KeyCode key) const { return held_.contains(key); }
  bool Down(KeyCode key) const { return down_.contains(key); }
  bool Up(KeyCode key) const { return up_.contains(key); }
  bool AnyHeld() const { return !held_.empty(); }
  bool AnyDown() const { return !down_.empty(); }
  const std::unordered_set<KeyCode>& HeldKeys() const { return held_; }
  const std::unordered_set<KeyCode>& DownKeys() const { return down_; }

 private:
  std::unordered_set<KeyCode> raw_, pendingDown_, pendingUp_;
  std::unordered_set<KeyCode> held_, down_, up_;
};

}  // namespace engine
