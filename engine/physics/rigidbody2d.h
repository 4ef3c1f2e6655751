#pragma once
// A 2D body. Dynamic bodies feel gravity (times gravityScale), drag and forces, and are stopped
// by solid colliders that are not on a dynamic body: they are moved in small sweeps and pushed
// out along the contact normal, losing the velocity that points into the solid (no bounce, no
// friction, no rotation). Kinematic bodies move by their velocity or MovePosition and go through
// everything, still reporting triggers and contacts. The body moves its object's transform.

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

enum class BodyType { Dynamic, Kinematic };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;
  BodyType bodyType = BodyType::Dynamic;
  Vec2 velocity{};
  float gravityScale = 1;
  float drag = 0;  // velocity falls by the factor 1 / (1 + drag * dt) each step
  float mass = 1;  // values at or below 0 count as 1

  bool isKinematic() const { return bodyType == BodyType::Kinematic; }
  Vec2 position() const;

  // Force: applied over the next step (velocity += force / mass * dt). Impulse: at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  // Moves to the point in the next step (dynamic bodies are still stopped by solids); the
  // velocity is left as it is.
  void MovePosition(Vec2 worldPosition);
  // The velocity of the body at a world point (the body does not turn, so its velocity).
  Vec2 GetPointVelocity(Vec2 worldPoint) const { return velocity; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  Vec2 pendingForce_{};
  Vec2 moveTarget_{};
  bool hasMoveTarget_ = false;
  bool registered_ = false;
};

}  // namespace engine
