#pragma once
// What a solid contact tells the components of each object involved.

#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
  Vec2 point;             // world position of the contact
  Vec2 normal;            // unit, pointing away from the other collider towards ours
  Vec2 velocity;          // our body's velocity at the point after this step (zero without body)
  Vec2 relativeVelocity;  // our body's velocity minus the other's, at the point
};

struct Collision2D {
  Collider2D* collider = nullptr;        // the other collider
  Collider2D* otherCollider = nullptr;   // our own collider in this contact
  Rigidbody2D* rigidbody = nullptr;      // the other collider's body, if any
  GameObject* gameObject = nullptr;      // the other collider's object
  std::vector<ContactPoint2D> contacts;  // empty on exit
  Vec2 relativeVelocity;                 // our body's velocity minus the other's
};

}  // namespace engine
