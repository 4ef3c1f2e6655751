/*
 * Checks scene and prefab names by their text alone and turns them into paths. The path functions
 * paste a name in exactly as given, so the matching validity check has to come before them.
 */
#include "engine/scene/asset_names.h"

#include "engine/core/files.h"

namespace engine {

namespace {
bool PlainSegment(std::string_view s) {
  if (s.empty() || s == "." || s == "..") return false;
  for (char c : s)
    if (c == '\\' || c == ':' || c == '\0' || c == '/') return false;
  return true;
}
}  // namespace

bool IsValidSceneName(std::string_view name) { return name.size() <= 200 && PlainSegment(name); }

bool IsValidPrefabName(std::string_view name) {
  if (name.empty() || name.size() > 200 || name.front() == '/') return false;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = name.find('/', start);
    // Each folder and the last name must pass by themselves: "UI/Pause" is tested as "UI", then
    // "Pause". "a//b" and "a/" fail because they yield an empty segment.
    if (!PlainSegment(name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start)))
      return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

std::string SceneDisplayPath(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }
std::string PrefabDisplayPath(std::string_view name) { return "prefabs/" + std::string(name) + ".json"; }
std::string SceneFilePath(std::string_view name) { return Files::AssetPath(SceneDisplayPath(name)); }
std::string PrefabFilePath(std::string_view name) { return Files::AssetPath(PrefabDisplayPath(name)); }

}  // namespace engine
