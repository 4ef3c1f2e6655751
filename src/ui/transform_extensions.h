#pragma once
// Setters for one coordinate of a transform's world position.

namespace engine {
class Transform;
}

namespace fennow::Tools::Extensions {

// Sets the world x (y, z kept).
void SetX(engine::Transform* transform, float x);
// Sets the world y (x, z kept).
void SetY(engine::Transform* transform, float y);

}  // namespace fennow::Tools::Extensions
