#pragma once
// A background layer that moves against the camera: factor 1 stays put in the world, above 1
// moves against the camera (foreground), below 1 follows it (far away), 0 sticks to the screen.

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class Camera;
}

namespace fennow::Background {

class Parallax : public engine::Component {
 public:
  float parallax = 1;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void UpdateInitialX(float delta) { thisInitialX += delta; }
  float cameraDeltaX() const;
  float InitialX() const { return thisInitialX; }

 private:
  void place();
  engine::Camera* thisCamera = nullptr;
  float thisInitialX = 0;
  float cameraInitialX = 0;
  bool started = false;
};

}  // namespace fennow::Background
