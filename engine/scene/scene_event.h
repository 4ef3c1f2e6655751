#pragma once
// A scene-wired event: a list of calls written in the scene file, each naming a target object,
// a registered component type on it, a registered method, and an optional constant argument.
// Invoke() runs the calls in order, then any listeners added from code.
//
//   "onClick": [{"target": "Door", "type": "Door", "method": "Open"},
//               {"target": "Sound", "type": "Speaker", "method": "Play", "arg": "creak"}]
//   "onPathCompleted": [{"target": "Store", "type": "CarpetStore", "method": "EnqueueCarpet",
//                        "arg": "Paths/Left/Carpet"}]   (a method taking an object)

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/registry.h"

namespace engine {

struct SceneEventCall {
  Ref<GameObject> target;
  std::string targetPath;  // as written, for messages
  std::string type;        // registered component type name
  std::string method;      // registered method name
  EventArg arg;
  std::string argPath;  // an object argument as written, for messages
};

class SceneEvent {
 public:
  SceneEvent() = default;
  // Copies carry the wired calls only; listeners added from code stay with the original.
  SceneEvent(const SceneEvent& o) : calls_(o.calls_) {}
  SceneEvent& operator=(const SceneEvent& o) {
    calls_ = o.calls_;
    return *this;
  }
  SceneEvent(SceneEvent&&) = default;
  SceneEvent& operator=(SceneEvent&&) = default;

  // Runs every wired call, then every listener. A call whose target or component is gone is
  // skipped with a warning.
  void Invoke() const;

  ListenerId AddListener(std::function<void()> fn) { return listeners_.Subscribe(std::move(fn)); }
  void RemoveListener(ListenerId id) { listeners_.Unsubscribe(id); }
  void RemoveAllListeners() { listeners_.Clear(); }

  // Wires a call from code (checked when invoked).
  void AddCall(GameObject* target, std::string type, std::string method, EventArg arg = {});
  const std::vector<SceneEventCall>& calls() const { return calls_; }
  std::vector<SceneEventCall>& calls() { return calls_; }
  bool Empty() const { return calls_.empty() && listeners_.Empty(); }

 private:
  std::vector<SceneEventCall> calls_;
  mutable Event<> listeners_;
};

template <>
struct FieldCodec<SceneEvent> {
  static void Read(const DataReader& in, SceneEvent& out);
  static void Remap(SceneEvent& e, const CloneMap& map);
  static void Write(const SceneEvent& e, DataWriter& w);
};

}  // namespace engine
