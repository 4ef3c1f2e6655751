#pragma once
// The progress of a scene load. A routine can wait on it with co_await.

#include <memory>
#include <string>

namespace engine {

struct SceneLoadOperation {
  std::string sceneName;
  float progress = 0;   // 0 until the scene file is read, 0.9 when ready, 1 when switched
  bool isDone = false;  // true once the new scene's objects are awake and active
  bool failed = false;  // true when the scene could not be loaded (nothing changed)
  std::string error;
};

using SceneLoadHandle = std::shared_ptr<SceneLoadOperation>;

}  // namespace engine
