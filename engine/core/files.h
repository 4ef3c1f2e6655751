#pragma once
// File access for the whole game: the asset folder (read-only data), the persistent data folder
// (save, preferences), and writes that never leave half a file behind.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
 public:
  // Reads a whole file. Returns nothing when it cannot be opened or is larger than maxBytes.
  static std::optional<std::string> ReadText(const std::string& path,
                                             std::size_t maxBytes = 64u * 1024u * 1024u);
  // Writes to "<path>.tmp" in the same folder, flushes it to disk (when sync is true) and renames
  // it over path. On any failure the old file is left untouched and false is returned with a
  // reason in *error.
  static bool WriteAtomic(const std::string& path, std::string_view contents, bool sync = true,
                          std::string* error = nullptr);
  static bool Exists(const std::string& path);
  static bool Remove(const std::string& path);
  static bool Copy(const std::string& from, const std::string& to);
  static bool CreateDirectories(const std::string& path);
  static std::string Join(std::string_view a, std::string_view b);

  // The folder that holds scenes/, prefabs/, sprites/, Text/ and the rest of the data: the
  // environment variable FENNOW_ASSETS when set, else the installed data beside the executable
  // (<prefix>/share/fennow for <prefix>/bin/fennow), else the source tree's assets/.
  static const std::string& AssetRoot();
  static void SetAssetRoot(std::string root);
  static std::string AssetPath(std::string_view relative) { return Join(AssetRoot(), relative); }

  // The persistent data folder (created on first use).
  static const std::string& DataDir();
  static void SetDataDir(std::string dir);
};

}  // namespace engine
