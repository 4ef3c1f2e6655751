#pragma once
// Turns a parsed scene or prefab file into objects, in two steps so a bad file changes nothing:
//
//   1. Prepare: build every component (detached, fields read), expand prefab includes and
//      apply their overrides, then link every reference path. Any error fails the whole file.
//   2. Commit: create the objects under a parent and attach the components. The caller wraps
//      it in World::BeginBatch()/EndBatch() so every Awake runs before any OnEnable.
//
// The file format is described in docs/scene-format.md.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Component;
class GameObject;
class SceneFile;
class Transform;

class Blueprint {
 public:
  enum class Mode { Scene, Prefab };
  ~Blueprint();
  Blueprint(const Blueprint&) = delete;
  Blueprint& operator=(const Blueprint&) = delete;

  // A scene file: {"objects": [...]}. References outside the file may only point at objects
  // that survive scene loads.
  static std::unique_ptr<Blueprint> PrepareScene(const SceneFile& file, std::vector<std::string>& errors);
  // A prefab by name (assets/prefabs/<name>.json), to instantiate at run time. Absolute
  // references ("/Path") may point at any object in the world.
  static std::unique_ptr<Blueprint> PreparePrefab(std::string_view name, std::vector<std::string>& errors);

  // Creates the objects (roots under parent, or at the root of the active scene). Call once.
  std::vector<GameObject*> Commit(Transform* parent);

  std::size_t ObjectCount() const { return objectCount_; }
  // Every component before Commit, with the scale its object will have in the world (the
  // product of its own and its ancestors' scales; rotations left out) and whether it starts
  // active.
  void VisitComponents(const std::function<void(Component&, Vec3 scale, bool active)>& visit) const;

  static constexpr int kMaxObjectDepth = 100;
  static constexpr std::size_t kMaxObjects = 200000;

 private:
  struct Node;
  struct Builder;
  Blueprint();

  Mode mode_ = Mode::Scene;
  std::unique_ptr<Node> top_;  // scenes: a nameless holder of the root objects
  std::size_t objectCount_ = 0;
  bool committed_ = false;
};

// Parsed prefab files, kept while unchanged on disk.
void ClearPrefabCache();

}  // namespace engine
