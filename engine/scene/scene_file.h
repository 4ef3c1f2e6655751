#pragma once
// A parsed scene or prefab file: size and nesting are capped, errors name the file.
// Parsing touches no engine state, so it may run on a worker thread.

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class SceneFile {
 public:
  static constexpr std::size_t kMaxBytes = 16u * 1024u * 1024u;
  static constexpr int kMaxDepth = 256;  // brackets inside brackets

  ~SceneFile();
  SceneFile(const SceneFile&) = delete;
  SceneFile& operator=(const SceneFile&) = delete;

  // displayPath names the file in messages ("assets/scenes/Town.json").
  static std::shared_ptr<const SceneFile> Read(const std::string& fullPath, const std::string& displayPath,
                                               std::string* error);
  static std::shared_ptr<const SceneFile> Parse(std::string_view text, const std::string& displayPath,
                                                std::string* error);

  const std::string& displayPath() const { return display_; }
  const nlohmann::json& root() const { return *json_; }

 private:
  SceneFile();
  std::string display_;
  std::unique_ptr<nlohmann::json> json_;
};

}  // namespace engine
