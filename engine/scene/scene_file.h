#pragma once
// A parsed scene or prefab file: size and nesting are capped, errors name the file.
// Parsing touches no engine state, so it may run on a worker thread.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json_reader.h"

namespace engine {

class DataReader;
class LoadContext;
using SceneDocument = JsonDocument;

class SceneFile {
 public:
  static constexpr std::size_t kMaxBytes = 16u * 1024u * 1024u;
  static constexpr int kMaxDepth = 256;  // brackets inside brackets
  static constexpr JsonLimits kLimits{kMaxBytes, kMaxDepth};

  ~SceneFile();
  SceneFile(const SceneFile&) = delete;
  SceneFile& operator=(const SceneFile&) = delete;

  // displayPath names the file in messages ("assets/scenes/Town.json").
  static std::shared_ptr<const SceneFile> Read(const std::string& fullPath, const std::string& displayPath,
                                               std::string* error);
  static std::shared_ptr<const SceneFile> Parse(std::string_view text, const std::string& displayPath,
                                                std::string* error);

  const std::string& displayPath() const { return display_; }
  const SceneDocument& document() const { return *doc_; }
  // The top value, reporting into ctx.
  DataReader Root(LoadContext* ctx) const;

 private:
  SceneFile();
  static std::shared_ptr<const SceneFile> FromReader(JsonReader& in, std::string* error);
  static std::shared_ptr<const SceneFile> Fail(const JsonReader& in, std::string* error);
  std::string display_;
  std::unique_ptr<SceneDocument> doc_;
};

}  // namespace engine
