/*
 * Gathers mouse events between frames into raw and pending state, counting only real button
 * changes, until Latch publishes them as the frame's state.
 */
#include "engine/input/mouse.h"

namespace engine {

void Mouse::Press(MouseButton button) {
  int i = Index(button);
  if (!rawHeld_[i]) pendingDown_[i] = true;
  rawHeld_[i] = true;
}

void Mouse::Release(MouseButton button) {
  int i = Index(button);
  if (rawHeld_[i]) pendingUp_[i] = true;
  rawHeld_[i] = false;
}

void Mouse::ReleaseAll() {
  for (int i = 0; i < kMouseButtonCount; ++i) Release(static_cast<MouseButton>(i));
}

void Mouse::Latch() {
  // The first latch has no earlier position to subtract, so it reports no movement.
  delta_ = latchedOnce_ ? raw_ - position_ : Vec2{};
  position_ = raw_;
  latchedOnce_ = true;
  held_ = rawHeld_;
  down_ = pendingDown_;
  up_ = pendingUp_;
  pendingDown_ = {};
  pendingUp_ = {};
  wheel_ = pendingWheel_;
  pendingWheel_ = {};
}

}  // namespace engine
