#pragma once
// Data resources by path under the asset folder, the way game code names them:
// "Text/sch/Dialogue/Otto" finds Text/sch/Dialogue/Otto.json (or .txt, .png, .svg, in that
// order). A path may also name its extension. Paths that leave the asset folder (absolute
// paths, "..", links pointing outside) are refused with a logged warning.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
 public:
  // The file's full path, or nothing (with *error set) when it is missing or refused.
  static std::optional<std::string> Find(std::string_view path, std::string* error = nullptr);
  // The file's text, or nothing (a logged warning says why).
  static std::optional<std::string> LoadText(std::string_view path);
  static bool Exists(std::string_view path) { return Find(path).has_value(); }
  // The extensions tried, in order, for a path without one.
  static const std::vector<std::string>& Extensions();
};

}  // namespace engine
