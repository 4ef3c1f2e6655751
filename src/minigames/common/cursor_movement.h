#pragma once
// The minigame pointer: follows the mouse or a finger ("real_cursor"), or is steered with the
// stick or the keys ("simulated_cursor"), and never leaves the screen by more than two thirds of
// its box. The object carries a box trigger and a 2D body.

#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class Camera;
class Rigidbody2D;
}  // namespace engine

namespace fennow::Minigames {

class CursorMovement : public engine::Component {
 public:
  static constexpr const char* kSimulated = "simulated_cursor";
  static constexpr const char* kReal = "real_cursor";

  // Scene fields.
  engine::Ref<engine::Camera> camera;
  float cursorSpeed = 3;

  float speed = 0;
  engine::Vec2 movementVector{};
  engine::Vec3 screenBounds{};
  float cursorWidth = 0;
  float cursorHeight = 0;
  engine::Rigidbody2D* thisRigidbody2D = nullptr;
  std::string cursorMode = kReal;

  void Start() override;
  void LateUpdate() override;

  void HandleMovement(float horizontalAxis, float verticalAxis);
  bool simulatingCursor() const { return cursorMode == kSimulated; }
  void setCursorMode(const std::string& mode) { cursorMode = mode; }
  void stopCursorMovement();
  // Keeps the pointer on the screen (runs after every frame's movement).
  void ClampToScreen();

 private:
  engine::Camera* Cam() const;
};

}  // namespace fennow::Minigames
