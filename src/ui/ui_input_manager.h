#pragma once
// UIInputManager: decides whether the pointer or the keys drive the menus, and tells every
// window and option list when that changes. One per scene.

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
class InputPlayer;
}

namespace fennow::UI {

class UIInputManager : public engine::Component {
 public:
  // true: the pointer takes over; false: the keys or a game pad take over.
  using InputTypeChange = engine::Event<bool>;
  InputTypeChange OnInputTypeChange;

  static UIInputManager* Instance() { return instance; }

  bool IsUsingMouse = false;
  engine::InputPlayer* player = nullptr;
  engine::Vec3 lastMousePosition{};

  // +1 when the positive direction of "Move Vertical" / "Move Horizontal" went down this frame,
  // else -1 for the negative direction, else 0.
  int GetVerticalAxis() const;
  int GetHorizontalAxis() const;
  bool GetConfirmButtonDown() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int AxisDown(const char* action) const;
  void Announce(bool usingMouse);
  static inline UIInputManager* instance = nullptr;
};

// The pointer position as a 3-vector (z 0).
engine::Vec3 CurrentPointerPosition();

}  // namespace fennow::UI
