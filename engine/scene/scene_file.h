#pragma once
// A parsed scene or prefab file: size and nesting are capped, errors name the file.
// Parsing touches no engine state, so it may run on a worker thread.

#include <memory>
#include <string>
#include <string_view>


namespace engine {

class DataReader;
class LoadContext;
class SceneDocument;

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
  const SceneDocument& document() const { return *doc_; }
  // The top value, reporting into ctx.
  DataReader Root(LoadContext* ctx) const;

 private:
  SceneFile();
  std::string display_;
  std::unique_ptr<SceneDocument> doc_;
};

}  // namespace engine
