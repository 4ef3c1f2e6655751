#pragma once
// Loads scenes by name from assets/scenes/<name>.json, switching at frame step 3 (the start of
// the next frame):
//
//   1. the old scene's objects are destroyed (every OnDisable/OnDestroy first); objects moved
//      to the persistent scene with DontDestroyOnLoad stay;
//   2. the new scene becomes the active one (ActiveSceneName() and World::activeScene()), and
//      its objects are created as one batch (every Awake, then every OnEnable);
//   3. activeSceneChanged is raised, then routines waiting on the load resume;
//   4. the new scene's Starts run in step 4 of the same frame.
//
// A later request replaces a pending one: the replaced load's operation fails ("replaced by")
// and only the last requested scene is switched to. A scene that cannot be loaded (no file, bad
// JSON, unknown types or fields, dangling references...) is a logged error and changes nothing.

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_load_operation.h"

namespace engine {

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();
  static SceneManager& Get();
  static SceneManager* TryGet() { return current_; }

  // Reads and parses the file now; the switch happens at the start of the next frame. Returns
  // false (logged, nothing queued) for a bad name, a missing file or malformed JSON. Errors
  // found while building the objects are logged at the switch and change nothing.
  bool LoadScene(const std::string& name);
  // Parses the file on a worker thread; the switch still happens at step 3 of the next frame
  // (waiting for the parse there). A missing scene gives an operation that has already failed.
  SceneLoadHandle LoadSceneAsync(const std::string& name);

  const std::string& ActiveSceneName() const { return activeName_; }
  bool HasPendingSwitch() const { return pending_ != nullptr; }
  // True when assets/scenes/<name>.json exists and the name is valid.
  static bool SceneExists(const std::string& name);

  // Raised after the new scene's Awake/OnEnable: (previous name, new name).
  Event<const std::string&, const std::string&> activeSceneChanged;
  // Raised in the frame of a switch once the new scene has been built and is sure to come, just
  // before the old scene's objects go: (new name). Never raised for a load that fails.
  Event<const std::string&> switching;

  // Frame step 3.
  void FinishPendingSwitch();

 private:
  struct Pending;
  bool CheckName(const std::string& name, std::string* error) const;
  void Replace(std::unique_ptr<Pending> next);

  std::string activeName_;
  std::unique_ptr<Pending> pending_;
  static inline SceneManager* current_ = nullptr;
};

}  // namespace engine
