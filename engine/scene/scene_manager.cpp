#include "engine/scene/scene_manager.h"

#include "engine/core/log.h"

namespace engine {

SceneManager::SceneManager() { current_ = this; }
SceneManager::~SceneManager() {
  if (current_ == this) current_ = nullptr;
}
SceneManager& SceneManager::Get() { return *current_; }

bool SceneManager::LoadScene(const std::string& name) {
  Log::Error("[SceneManager] scene loading is not built yet: " + name);
  return false;
}

SceneLoadHandle SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->sceneName = name;
  op->failed = !LoadScene(name);
  return op;
}

void SceneManager::FinishPendingSwitch() {}

}  // namespace engine
