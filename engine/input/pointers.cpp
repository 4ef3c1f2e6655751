/*
 * Gathers touches in raw_ between frames and has Latch rebuild frame_ from it, so the queries see
 * one fixed picture for the whole frame. Press adds an entry or revives a lifted one, while Move
 * and Release act only on an entry that is still touching.
 */
#include "engine/input/pointers.h"

#include <algorithm>

namespace engine {

// The result points into frame_, so it must not be kept past the next Latch.
const Pointer* Pointers::Find(int id) const {
  for (const Pointer& p : frame_)
    if (p.id == id) return &p;
  return nullptr;
}

bool Pointers::AnyHeld() const {
  return std::any_of(frame_.begin(), frame_.end(), [](const Pointer& p) { return p.held; });
}
bool Pointers::AnyDown() const {
  return std::any_of(frame_.begin(), frame_.end(), [](const Pointer& p) { return p.down; });
}
bool Pointers::AnyUp() const {
  return std::any_of(frame_.begin(), frame_.end(), [](const Pointer& p) { return p.up; });
}
int Pointers::HeldCount() const {
  return static_cast<int>(std::count_if(frame_.begin(), frame_.end(), [](const Pointer& p) { return p.held; }));
}

Pointers::Raw* Pointers::FindRaw(int id) {
  for (Raw& r : raw_)
    if (r.id == id) return &r;
  return nullptr;
}

void Pointers::Press(int id, Vec2 position) {
  Raw* r = FindRaw(id);
  if (!r) {
    raw_.push_back(Raw{id, position, position, position, true, true, false});
    return;
  }
  if (r->touching) {  // a second press without a release: treat as a move
    r->position = position;
    return;
  }
  // Lifted and touched again before the frame saw it.
  r->touching = true;
  // pendingUp stays set from the lift, so this frame reports down, up and held together.
  r->pendingDown = true;
  r->position = position;
  r->pressPosition = position;
}

void Pointers::Move(int id, Vec2 position) {
  if (Raw* r = FindRaw(id); r && r->touching) r->position = position;
}

void Pointers::Release(int id, Vec2 position) {
  Raw* r = FindRaw(id);
  if (!r || !r->touching) return;
  r->touching = false;
  r->pendingUp = true;
  r->position = position;
}

void Pointers::ReleaseAll() {
  for (Raw& r : raw_)
    if (r.touching) {
      r.touching = false;
      r.pendingUp = true;
    }
}

int Pointers::FreeFingerId() const {
  // With ids 0, 1 and 3 in raw_ this returns 2.
  for (int id = 1;; ++id) {
    bool used = std::any_of(raw_.begin(), raw_.end(), [id](const Raw& r) { return r.id == id; });
    if (!used) return id;
  }
}

void Pointers::Latch() {
  frame_.clear();
  for (Raw& r : raw_) {
    Pointer p;
    p.id = r.id;
    p.position = r.position;
    p.pressPosition = r.pressPosition;
    // A fresh touch has no earlier place to measure from; after a lift and a new touch the
    // difference would be the jump between the two.
    p.delta = r.pendingDown ? Vec2{} : r.position - r.lastFramePosition;
    p.down = r.pendingDown;
    p.up = r.pendingUp;
    p.held = r.touching;
    frame_.push_back(p);
    r.lastFramePosition = r.position;
    r.pendingDown = r.pendingUp = false;
  }
  // Lifted pointers are reported once, then forgotten.
  std::erase_if(raw_, [](const Raw& r) { return !r.touching; });
  // raw_ is in order of arrival, while All promises id order.
  std::sort(frame_.begin(), frame_.end(), [](const Pointer& a, const Pointer& b) { return a.id < b.id; });
}

}  // namespace engine
