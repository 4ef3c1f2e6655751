#pragma once
// Loads scenes by name from assets/scenes/<name>.json, switching at the start of the next frame.

#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_load_operation.h"

namespace engine {

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();
  static SceneManager& Get();

  // Queues a switch to the named scene; it happens at the start of the next frame. An unknown
  // name is a logged error and changes nothing (returns false / a failed operation).
  bool LoadScene(const std::string& name);
  SceneLoadHandle LoadSceneAsync(const std::string& name);

  const std::string& ActiveSceneName() const { return activeName_; }

  // Raised after the new scene's Awake/OnEnable: (previous name, new name).
  Event<const std::string&, const std::string&> activeSceneChanged;

  // Frame step 3.
  void FinishPendingSwitch();

 private:
  std::string activeName_;
  static inline SceneManager* current_ = nullptr;
};

}  // namespace engine
