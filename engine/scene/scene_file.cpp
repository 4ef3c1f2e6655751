#include "engine/scene/scene_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace engine {

SceneFile::SceneFile() = default;
SceneFile::~SceneFile() = default;

namespace {

// The deepest bracket nesting of a JSON text (strings skipped); stops counting past `cap`.
int NestingDepth(std::string_view text, int cap) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > deepest) deepest = depth;
      if (deepest > cap) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::shared_ptr<const SceneFile> SceneFile::Read(const std::string& fullPath, const std::string& displayPath,
                                                 std::string* error) {
  if (!Files::Exists(fullPath)) {
    if (error) *error = displayPath + ": no such file";
    return nullptr;
  }
  auto text = Files::ReadText(fullPath, kMaxBytes);
  if (!text) {
    if (error) *error = displayPath + ": cannot be read or is larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MB";
    return nullptr;
  }
  return Parse(*text, displayPath, error);
}

std::shared_ptr<const SceneFile> SceneFile::Parse(std::string_view text, const std::string& displayPath,
                                                  std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<const SceneFile> {
    if (error) *error = displayPath + ": " + why;
    return nullptr;
  };
  if (text.size() > kMaxBytes) return fail("larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MB");
  if (NestingDepth(text, kMaxDepth) > kMaxDepth)
    return fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
  std::shared_ptr<SceneFile> file(new SceneFile());
  file->display_ = displayPath;
  try {
    file->json_ = std::make_unique<nlohmann::json>(nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& e) {
    std::string what = e.what();
    if (auto close = what.find("] "); what.rfind("[json", 0) == 0 && close != std::string::npos)
      what = what.substr(close + 2);
    return fail("malformed JSON: " + what);
  }
  if (!file->json_->is_object()) return fail("expected a JSON object at the top");
  return file;
}

}  // namespace engine
