/*
 * Converts between local and world poses by walking the parent chain, with rotation about z only.
 * World values are recomputed on each query; the world setters convert to the parent's space and
 * go through the local setters, which bump ownVersion_. Reparenting has to keep the parent link
 * and the children lists in step, and version() folds the counters of the whole chain so a cache
 * can notice a change above it.
 */
#include "engine/object/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"

namespace engine {

namespace {
// Scales, then rotates, then translates; Unapply undoes these in reverse. With scale 2, 90 degrees
// and translation (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 Apply(Vec3 p, Vec3 scale, float rotDeg, Vec3 translate) {
  float sx = p.x * scale.x, sy = p.y * scale.y;
  float r = rotDeg * kDeg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {sx * c - sy * s + translate.x, sx * s + sy * c + translate.y, p.z * scale.z + translate.z};
}
Vec3 Unapply(Vec3 p, Vec3 scale, float rotDeg, Vec3 translate) {
  float x = p.x - translate.x, y = p.y - translate.y;
  float r = -rotDeg * kDeg2Rad;
  float c = std::cos(r), s = std::sin(r);
  float rx = x * c - y * s, ry = x * s + y * c;
  // An axis scaled to about zero has lost its coordinate, so it comes back as 0 rather than
  // infinity or NaN.
  auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
  return {div(rx, scale.x), div(ry, scale.y), div(p.z - translate.z, scale.z)};
}
}  // namespace

int Transform::GetSiblingIndex() const {
  if (!parent_) return owner_->RootIndex();
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  // Removing first makes the index count the other siblings only: moving A to 1 in A, B, C gives
  // B, A, C. Too large an index means last.
  std::erase(list, this);
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

bool Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return true;
  // A loop in the parent chain would make every upward walk endless.
  if (parent && parent->IsChildOf(this)) return false;
  // The world pose has to be read while the old parent chain is still linked.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  owner_->DetachFromParentForReparent();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  owner_->AttachAfterReparent();
  if (keepWorld) {
    if (parent) {
      localPosition_ = parent->InverseTransformPoint(worldPos);
      // Rotations add along the chain, so 90 world degrees under a parent at 30 become 60 local.
      localRotation_ = worldRot - parent->rotation();
      Vec3 ps = parent->lossyScale();
      auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  Touch();
  owner_->RefreshActiveInHierarchy();
  return true;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    // The first live child with the name wins, without backtracking: if it lacks the rest of the
    // path, a later sibling of the same name is not tried.
    for (Transform* c : cur->children_) {
      if (!c->owner_->IsDestroyed() && c->owner_->name == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

Vec3 Transform::position() const {
  // localPosition_ is already in the parent's space, so this transform's own scale and rotation
  // take no part.
  Vec3 p = localPosition_;
  for (const Transform* t = parent_; t; t = t->parent_)
    p = Apply(p, t->localScale_, t->localRotation_, t->localPosition_);
  return p;
}

void Transform::SetPosition(Vec3 world) {
  // Setting the place it already has is no change (renderers then see a still object), even when
  // the trip through the parent would round the local value differently.
  if (position() == world) return;
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
  float r = localRotation_;
  for (const Transform* t = parent_; t; t = t->parent_) r += t->localRotation_;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  if (rotation() == worldDegrees) return;
  SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vec3::Scale(s, t->localScale_);
  return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = Apply(local, localScale_, localRotation_, localPosition_);
  for (const Transform* t = parent_; t; t = t->parent_)
    p = Apply(p, t->localScale_, t->localRotation_, t->localPosition_);
  return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  return Unapply(p, localScale_, localRotation_, localPosition_);
}

Vec2 Transform::right() const {
  float r = rotation() * kDeg2Rad;
  return {std::cos(r), std::sin(r)};
}

Vec2 Transform::up() const {
  float r = rotation() * kDeg2Rad;
  return {-std::sin(r), std::cos(r)};
}

unsigned Transform::version() const {
  unsigned v = 0;
  // The added 1 makes depth count: an untouched root gives 1, an untouched child under it 1 * 31 +
  // 1 = 32. The value can wrap or drop after a reparent, so compare it only for equality.
  for (const Transform* t = this; t; t = t->parent_) v = v * 31u + t->ownVersion_ + 1u;
  return v;
}

}  // namespace engine
