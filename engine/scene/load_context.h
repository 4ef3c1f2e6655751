#pragma once
// The state of one scene, prefab or field load: the file being read, the errors met so far, and
// the object and component references waiting for every object of the load to exist.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <cstdint>
#include <vector>

#include "engine/core/json_reader.h"

namespace engine {

class Component;
class DataReader;
class GameObject;
using SceneDocument = JsonDocument;

// What a reference path pointed at, handed to the codec that asked for it.
class RefTarget {
 public:
  virtual ~RefTarget() = default;
  // The components on the target. While a file loads they are not yet attached to an object,
  // but they are the very instances that will be, so their ids (and Refs to them) are final.
  virtual std::vector<Component*> Components() const = 0;
  // Runs fn with the target object once it exists (at once for objects already in the world).
  virtual void WhenCreated(std::function<void(GameObject*)> fn) = 0;
  virtual std::string Describe() const = 0;  // the path, for messages
};

// The file name, the errors and the interned keys come from JsonErrors.
class LoadContext : public JsonErrors {
 public:
  explicit LoadContext(std::string file = {});
  ~LoadContext() override;

  // Asks for the object at path (see docs/scene-format.md for path rules) once every object of
  // the load exists. bind links the field to the target and returns an error text, or empty.
  // A load that ends with any unresolved or failed request fails as a whole.
  using RefBinder = std::function<std::string(RefTarget& target)>;
  void RequestRef(const DataReader& at, std::string path, RefBinder bind);

  // Internal, used by the loader and the registry.
  struct RefRequest {
    std::string path;
    std::string file;
    const SceneDocument* doc = nullptr;  // the value that asked, for messages
    std::uint32_t value = 0;
    RefBinder bind;
    int scope = 0;
    const void* owner = nullptr;  // the component whose field asked
    int field = -1;
    bool cancelled = false;
  };
  std::vector<RefRequest>& Requests() { return requests_; }
  void SetScope(int scope) { scope_ = scope; }
  int scope() const { return scope_; }
  // The field being read; reading a field again (a prefab override) drops its older requests.
  void BeginField(const void* owner, int field);
  void EndField() {
    owner_ = nullptr;
    field_ = -1;
  }

  // "<file>: <json path>" of a value of a document.
  static std::string Where(const std::string& file, const SceneDocument* doc, std::uint32_t value);
  // Keeps a document alive as long as this context.
  const SceneDocument* Adopt(std::unique_ptr<SceneDocument> doc);
  // While set, reading a field drops the older requests of that field (prefab overrides).
  void SetOverriding(bool on) { overriding_ = on; }

 private:
  std::vector<RefRequest> requests_;
  std::vector<std::unique_ptr<SceneDocument>> adopted_;
  int scope_ = 0;
  const void* owner_ = nullptr;
  int field_ = -1;
  bool overriding_ = false;
};

}  // namespace engine
