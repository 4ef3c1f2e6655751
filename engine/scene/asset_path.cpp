/*
 * Resolves a path written in a scene file to a file that exists under the asset root.
 * ReadAssetPath takes null and "" as no asset and hands anything else to FindAsset, whose first
 * hit is stored with its folder and extension filled in. On an error the field keeps its old
 * value.
 */
#include "engine/scene/asset_path.h"

#include "engine/core/files.h"

namespace engine::scene_detail {

namespace {
bool Escapes(std::string_view p) {
  if (p.empty() || p.front() == '/' || p.front() == '\\') return true;
  std::size_t start = 0;
  while (start <= p.size()) {
    std::size_t slash = p.find('/', start);
    std::string_view seg = p.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (seg == "..") return true;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return false;
}
}  // namespace

bool FindAsset(std::string_view written, std::string_view folder, std::string_view extensions, std::string* found) {
  if (Escapes(written)) return false;
  std::vector<std::string> bases;
  bases.emplace_back(written);
  // With folder "sprites", "ui/cup" is tried as written and then as "sprites/ui/cup". The extra
  // character in the comparison takes in the slash, so "sprites2/cup" does not count as already
  // inside the folder.
  if (!folder.empty() && written.substr(0, folder.size() + 1) != std::string(folder) + "/")
    bases.push_back(std::string(folder) + "/" + std::string(written));
  for (const std::string& base : bases) {
    if (Files::Exists(Files::AssetPath(base))) {
      if (found) *found = base;
      return true;
    }
    // List order decides between files that differ only by extension, and a base runs through all
    // its extensions before the next base is tried.
    std::size_t start = 0;
    while (start < extensions.size()) {
      std::size_t comma = extensions.find(',', start);
      std::string ext(
          extensions.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
      if (!ext.empty() && Files::Exists(Files::AssetPath(base + ext))) {
        if (found) *found = base + ext;
        return true;
      }
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  }
  return false;
}

void ReadAssetPath(const DataReader& in, std::string& out, std::string_view folder, std::string_view extensions,
                   std::string_view kindName) {
  if (in.IsNull()) {
    out.clear();
    return;
  }
  if (!in.IsString()) return in.TypeError("a " + std::string(kindName) + " path");
  std::string_view written = in.GetString();
  if (written.empty()) {
    out.clear();
    return;
  }
  std::string found;
  if (!FindAsset(written, folder, extensions, &found))
    return in.Error("no " + std::string(kindName) + " '" + std::string(written) + "' under the asset folder");
  out = std::move(found);
}

}  // namespace engine::scene_detail
