#pragma once
// Pointers: every finger on the screen, and the mouse while its left button is held (this is the
// mobile build, so a click is a touch). The interface's pointer routing reads this list.
//
// Ids: 0 is the mouse; fingers take the smallest free id from 1 up and keep it until lifted.
// Positions are window pixels, origin at the top left, y down.
// Per frame (latched at frame start, fixed for the whole frame):
//   down  the pointer touched since the last frame
//   held  it is touching now
//   up    it was lifted since the last frame (it stays in the list for that one frame)
// A tap shorter than a frame gives down and up in the same frame with held false.

#include <vector>

#include "engine/core/math.h"

namespace engine {

inline constexpr int kMousePointerId = 0;

struct Pointer {
  int id = 0;
  Vec2 position;       // now (where it was lifted, for an up)
  Vec2 pressPosition;  // where it touched down
  Vec2 delta;          // moved since the previous frame
  bool down = false;
  bool held = false;
  bool up = false;
};

class Pointers {
 public:
  // This frame's pointers, in id order.
  const std::vector<Pointer>& All() const { return frame_; }
  const Pointer* Find(int id) const;
  bool AnyHeld() const;
  bool AnyDown() const;
  bool AnyUp() const;
  int HeldCount() const;

  // Raw side, fed by device events or a script between frames.
  void Press(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Release(int id, Vec2 position);
  void ReleaseAll();
  // Smallest id from 1 that no finger uses, counting ones lifted but not yet reported.
  int FreeFingerId() const;
  void Latch();

 private:
  struct Raw {
    int id;
    Vec2 position, pressPosition, lastFramePosition;
    bool touching;
    bool pendingDown, pendingUp;
  };
  Raw* FindRaw(int id);
  std::vector<Raw> raw_;
  std::vector<Pointer> frame_;
};

}  // namespace engine
