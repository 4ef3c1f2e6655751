#pragma once
// PointerRouter: turns this frame's pointers into pointer hooks on the objects under them.
//
// Every pointer (the mouse is 0, each finger its own id) is routed on its own: it hits the
// topmost UI element under it (screen-space canvases from the highest sort order down, each in
// reverse drawing order; then world-space canvases through the main camera), then world objects
// with colliders. A UI element is hit through a Graphic with raycastTarget, or through a collider
// on the element (tested in the canvas's space). CanvasGroups with blocksRaycasts off hide their
// subtree. The hooks go to every component of the hit object; when that object has no
// Selectable, they go to the nearest ancestor that has one instead.
//
//   enter/exit  when the object under a pointer changes (a lifted finger exits)
//   down        when the pointer goes down; that object becomes its press target
//   up          to the press target when the pointer comes up
//   click       to the press target when the pointer comes up over it
//
// The router reads the input module's pointers once per frame (FrameStage::InputUpdate); tests
// may call Route() with pointers of their own.

#include <vector>

#include "engine/input/pointers.h"
#include "engine/object/handle.h"

namespace engine {

class GameObject;
struct PointerEventData;

// Components that follow a pointer while it is held after going down on them.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // Every frame the pressing pointer is held (its spacePosition in the pressed object's space).
  virtual void OnPointerDrag(const PointerEventData& e) = 0;
};

class PointerRouter {
 public:
  // Routes one frame of pointers. Pointers missing from the list count as lifted.
  static void Route(const std::vector<Pointer>& pointers);
  // The object a screen point hits (null when nothing), and the point in that object's space.
  static GameObject* Hit(Vec2 screen, Vec2* spacePoint = nullptr);
  // A screen point in the space an object lives in: its canvas's space, or the world seen by the
  // main camera. False when there is no way to tell (a world object and no camera).
  static bool ScreenToSpace(const GameObject* go, Vec2 screen, Vec2* out);
  // Where an object shows on the screen: the middle of what it draws (its own drawings, else
  // those below it), else its position; through its canvas or the main camera. False when there
  // is no way to tell. Scripts and tests tap things there.
  static bool ScreenPointOf(const GameObject* go, Vec2* out);
  // True when the pointer with this id is over a UI element (not a world object).
  static bool IsOverUi(int pointerId);
  // Forgets every pointer (no exit events).
  static void Reset();
  // Installs the per-frame hook on the running engine.
  static void Install();
};

}  // namespace engine
