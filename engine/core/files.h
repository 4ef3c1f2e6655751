#pragma once
// File access for the whole game: the asset folder (read-only data), the persistent data folder
// (save, preferences), and writes that never leave half a file behind.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
 public:
  // Reads a whole regular file. Returns nothing when it cannot be opened, is not a regular file
  // (a folder, a FIFO, a device) or is larger than maxBytes; the reason goes to *error.
  static std::optional<std::string> ReadText(const std::string& path, std::size_t maxBytes = 64u * 1024u * 1024u,
                                             std::string* error = nullptr);
  // The file a write to path really replaces: path itself, or the end of its chain of symbolic
  // links. Empty, with a reason in *error, when that is not a regular file and not missing (a
  // folder, a FIFO, a device, a socket) or the links loop.
  static std::string ResolveOutput(const std::string& path, std::string* error = nullptr);
  // Writes to a temporary file with a name of its own beside the file, flushes it to disk (when
  // sync is true) and renames it over the file. A symbolic link is written through: its target
  // is replaced and the link stays. Only a regular file (or nothing) is ever replaced. On any
  // failure the old file is left untouched, no temporary is left behind, and false is returned
  // with a reason in *error.
  static bool WriteAtomic(const std::string& path, std::string_view contents, bool sync = true,
                          std::string* error = nullptr);
  // The same for writers that want a file name: write(temporary, error) fills the temporary.
  using FileWriter = std::function<bool(const std::string& temporary, std::string* error)>;
  static bool WriteAtomicWith(const std::string& path, const FileWriter& write, bool sync = true,
                              std::string* error = nullptr);
  // A name beside path that no other file has yet ("<path>.<pid>.<n>.tmp"); the file is created
  // empty so no one else takes it. Empty when it cannot be created.
  static std::string CreateTemporaryBeside(const std::string& path, std::string* error = nullptr);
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
