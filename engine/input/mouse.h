#pragma once
// The mouse: position in window pixels, three buttons (down/held/up per frame) and the wheel.
// On this mobile build the left button also drives pointer 0 (see pointers.h).

#include <array>

#include "engine/core/math.h"

namespace engine {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };
inline constexpr int kMouseButtonCount = 3;

class Mouse {
 public:
  // Raw side.
  void MoveTo(Vec2 position) { raw_ = position; }
  void Press(MouseButton button);
  void Release(MouseButton button);
  void ReleaseAll();
  void Scroll(Vec2 amount) { pendingWheel_ += amount; }
  void Latch();

  Vec2 RawPosition() const { return raw_; }  // latest event, before the frame latch

  Vec2 Position() const { return position_; }
  Vec2 Delta() const { return delta_; }  // since the previous frame
  bool Moved() const { return delta_.SqrLength() > 0; }
  bool Held(MouseButton b) const { return held_[Index(b)]; }
  bool Down(MouseButton b) const { return down_[Index(b)]; }
  bool Up(MouseButton b) const { return up_[Index(b)]; }
  bool AnyDown() const { return down_[0] || down_[1] || down_[2]; }
  Vec2 Wheel() const { return wheel_; }  // scrolled this frame; +y away from the player

 private:
  static int Index(MouseButton b) {
    int i = static_cast<int>(b);
    return i >= 0 && i < kMouseButtonCount ? i : 0;
  }
  Vec2 raw_, position_, delta_, pendingWheel_, wheel_;
  std::array<bool, kMouseButtonCount> rawHeld_{}, pendingDown_{}, pendingUp_{};
  std::array<bool, kMouseButtonCount> held_{}, down_{}, up_{};
  bool latchedOnce_ = false;
};

}  // namespace engine
