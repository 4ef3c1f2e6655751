/*
 * Turns a resource name into a file under the asset folder and reads its text. Find checks the
 * spelling first, then builds candidate names, and takes the first regular file once its resolved
 * location is confirmed to be inside the folder. Find reports failure through its error argument,
 * while LoadText logs it.
 */
#include "engine/device/resources.h"

#include <filesystem>
#include <system_error>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

const std::vector<std::string>& Resources::Extensions() {
  static const std::vector<std::string> exts = {".json", ".txt", ".png", ".svg"};
  return exts;
}

namespace {

// Refuses what could leave the asset folder by its spelling alone.
std::optional<std::string> CheckSpelling(std::string_view path) {
  if (path.empty()) return "empty resource path";
  if (path.find('\0') != std::string_view::npos) return "resource path with a NUL";
  if (path.front() == '/' || path.find('\\') != std::string_view::npos) return "resource paths are relative, with '/'";
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    // Whole parts are compared, so "a/../b" is refused while "a..b" is allowed.
    if (part == "..") return "resource path leaves the asset folder";
    start = end + 1;
  }
  return std::nullopt;
}

// True when `file` (which exists) resolves to a place inside `root`.
bool Inside(const fs::path& root, const fs::path& file) {
  std::error_code ec;
  // Both paths are made canonical so that symbolic links are followed before they are compared.
  fs::path r = fs::canonical(root, ec);
  if (ec) return false;
  fs::path f = fs::canonical(file, ec);
  if (ec) return false;
  // Compares component by component, so a root of /data/assets does not match /data/assets2/x as a
  // plain string prefix would.
  auto [ri, fi] = std::mismatch(r.begin(), r.end(), f.begin(), f.end());
  return ri == r.end();
}

}  // namespace

std::optional<std::string> Resources::Find(std::string_view path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (auto why = CheckSpelling(path)) return fail(*why + ": '" + std::string(path) + "'");
  const fs::path root = Files::AssetRoot();
  std::vector<fs::path> candidates;
  fs::path base = root / fs::path(std::string(path));
  // Any dot in the last name may count as an extension. "Otto.v2" is therefore tried as it stands
  // and then as "Otto.v2.json" and so on, with the suffix appended, not substituted.
  if (fs::path(std::string(path)).has_extension()) candidates.push_back(base);
  for (const std::string& ext : Extensions()) candidates.push_back(fs::path(base.string() + ext));
  for (const fs::path& c : candidates) {
    std::error_code ec;
    if (!fs::is_regular_file(c, ec)) continue;
    // A match that resolves outside the folder ends the search; later extensions are not tried.
    if (!Inside(root, c)) return fail("resource path leaves the asset folder: '" + std::string(path) + "'");
    return c.string();
  }
  return fail("no resource '" + std::string(path) + "'");
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::string why;
  auto file = Find(path, &why);
  if (!file) {
    Log::Warning("[Resources] " + why);
    return std::nullopt;
  }
  auto text = Files::ReadText(*file);
  if (!text) Log::Warning("[Resources] cannot read " + *file);
  return text;
}

}  // namespace engine
