#pragma once
// Position, z rotation and scale of a GameObject, relative to its parent. Setting a value equal to
// the current one is no change: version() stays, so whatever caches by it stays valid.

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Transform* GetChild(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  Transform* root();

  // Reparents. With keepWorld the world pose is kept (local values change), otherwise the local
  // values are kept. Reparenting under one's own descendant is refused.
  bool SetParent(Transform* parent, bool keepWorld = true);
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too

  // Finds a descendant by a "A/B/C" path of names relative to this transform, inactive included.
  Transform* Find(std::string_view path) const;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    Touch();
  }
  float localRotation() const { return localRotation_; }  // degrees about z
  void SetLocalRotation(float degrees) {
    if (degrees == localRotation_) return;
    localRotation_ = degrees;
    Touch();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    Touch();
  }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;  // world z rotation in degrees
  void SetRotation(float worldDegrees);
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec2 right() const;  // world x axis
  Vec2 up() const;

  // Counts every change of this transform or any ancestor; renderers cache by it.
  unsigned version() const;

 private:
  friend class GameObject;
  friend class World;
  void Touch() { ++ownVersion_; }

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  unsigned ownVersion_ = 0;
};

}  // namespace engine
