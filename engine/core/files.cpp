/*
 * Reads and writes files through POSIX calls and decides where assets and per-user data live. Both
 * atomic writers go through ReplaceFile, which resolves links to the real target, fills a
 * temporary in the same folder, checks the target again and renames over it, so a reader finds the
 * old contents or the new ones but no mixture. The asset root and the data folder each sit in a
 * function-local static, worked out when first needed and replaceable through the setters.
 */
#include "engine/core/files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef FENNOW_SOURCE_ASSETS
// The last fallback for the asset root, unless the build defines another. Being relative, it
// depends on the working directory.
#define FENNOW_SOURCE_ASSETS "assets"
#endif
// Where an installed game keeps its data, from the folder of the executable ("../share/fennow").
#ifndef FENNOW_INSTALLED_ASSETS
#define FENNOW_INSTALLED_ASSETS "../share/fennow"
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {
// The installed data beside the executable, when the executable is an installed one.
std::string InstalledAssets() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  fs::path candidate = fs::path(base) / FENNOW_INSTALLED_ASSETS;
  // SDL allocated the string, so SDL has to free it, after the path has been copied out.
  SDL_free(base);
  std::error_code ec;
  // The scenes folder marks an installed copy. Without it the result is empty and AssetRootSlot
  // falls back to the source assets.
  if (!fs::is_directory(candidate / "scenes", ec)) return {};
  return candidate.lexically_normal().string();
}
std::string& AssetRootSlot() {
  // A non-empty FENNOW_ASSETS wins over installed data, and that over the built-in path. This runs
  // once, so changing the variable later has no effect.
  static std::string root = [] {
    if (const char* env = std::getenv("FENNOW_ASSETS"); env && *env) return std::string(env);
    if (std::string installed = InstalledAssets(); !installed.empty()) return installed;
    return std::string(FENNOW_SOURCE_ASSETS);
  }();
  return root;
}
// Empty means that no folder is chosen yet; DataDir fills it in.
std::string& DataDirSlot() {
  static std::string dir;
  return dir;
}

const char* KindName(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "not a regular file";
}

// Makes a rename in the folder of path durable.
bool SyncParent(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  if (parent.empty()) parent = ".";
  int dfd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}
}  // namespace

// Returns the bytes unchanged, so binary files such as audio clips can be read too. An empty file
// gives an empty string, not nullopt, and a file of exactly maxBytes is accepted.
std::optional<std::string> Files::ReadText(const std::string& path, std::size_t maxBytes, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::string> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Non-blocking, so a FIFO in the file's place cannot stall the game; then only regular files.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(std::string("not a regular file (") + KindName(st.st_mode) + ")");
  }
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return fail("larger than " + std::to_string(maxBytes) + " bytes");
  }
  std::string data;
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal came in before any data was read; the read is simply repeated.
      if (errno == EINTR) continue;
      std::string why = std::strerror(errno);
      ::close(fd);
      return fail(why);
    }
    if (n == 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
    // Checked again here because the file can grow after fstat reported its size.
    if (data.size() > maxBytes) {
      ::close(fd);
      return fail("larger than " + std::to_string(maxBytes) + " bytes");
    }
  }
  ::close(fd);
  return data;
}

// Follows links by hand to a regular file or a name that does not exist yet, so that a later
// rename replaces what the link points to and the link itself survives. Returns an empty string on
// failure.
std::string Files::ResolveOutput(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::string();
  };
  std::string at = path;
  // The limit ends cycles, such as two links that point at each other.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0) {
      // A link to a missing file ends here too, with the path of that missing file.
      if (errno == ENOENT) return at;  // created by the write
      return fail(at + ": " + std::strerror(errno));
    }
    if (S_ISREG(st.st_mode)) return at;
    if (!S_ISLNK(st.st_mode))
      return fail(at + " is " + KindName(st.st_mode) + ", not a regular file; it is left as it is");
    std::error_code ec;
    fs::path target = fs::read_symlink(at, ec);
    if (ec) return fail(at + ": " + ec.message());
    // A relative target counts from the link's folder: /a/b/link holding ../c/file leads to
    // /a/c/file.
    if (target.is_relative()) target = fs::path(at).parent_path() / target;
    at = target.lexically_normal().string();
  }
  return fail(path + ": too many symbolic links");
}

std::string Files::CreateTemporaryBeside(const std::string& path, std::string* error) {
  static std::atomic<unsigned> counter{0};
  const std::string base = path + "." + std::to_string(::getpid()) + ".";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string tmp = base + std::to_string(counter.fetch_add(1)) + ".tmp";
    // O_EXCL fails on a name that exists, so a leftover file is not reused; the loop then tries
    // the next number.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      ::close(fd);
      return tmp;
    }
    if (errno != EEXIST) {
      if (error) *error = "cannot create " + tmp + ": " + std::strerror(errno);
      return {};
    }
  }
  if (error) *error = "cannot find a free temporary name beside " + path;
  return {};
}

namespace {

// Writes contents to an existing file, flushing when asked.
bool FillFile(const std::string& tmp, std::string_view contents, bool sync, std::string* error) {
  int fd = ::open(tmp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = "cannot open " + tmp + ": " + std::strerror(errno);
    return false;
  }
  std::size_t written = 0;
  while (written < contents.size()) {
    // write may take only part of the data, so the loop goes on from what was accepted.
    ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error) *error = "cannot write " + tmp + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  if (sync && ::fsync(fd) != 0) {
    if (error) *error = "cannot flush " + tmp + ": " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  // close can report a write error that was held back until now, so its result counts as well.
  if (::close(fd) != 0) {
    if (error) *error = "cannot close " + tmp + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// Flushes a file written by someone else.
bool SyncFile(const std::string& tmp, std::string* error) {
  int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    if (error) *error = "cannot flush " + tmp + ": " + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return false;
  }
  ::close(fd);
  return true;
}

// Fills a fresh temporary beside the file's real target and renames it over the target.
bool ReplaceFile(const std::string& path, const Files::FileWriter& write, bool syncTemporary, bool syncFolder,
                 std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::string why;
  const std::string target = Files::ResolveOutput(path, &why);
  if (target.empty()) return fail(why);
  const std::string tmp = Files::CreateTemporaryBeside(target, &why);
  if (tmp.empty()) return fail(why);
  // From here on each failure path unlinks the temporary, so that no stray files pile up beside
  // the target.
  if (!write(tmp, &why) || (syncTemporary && !SyncFile(tmp, &why))) {
    ::unlink(tmp.c_str());
    return fail(why.empty() ? "cannot write " + tmp : why);
  }
  // The target may have changed kind while the temporary was written.
  if (Files::ResolveOutput(path, &why) != target) {
    ::unlink(tmp.c_str());
    return fail(why.empty() ? path + " changed while it was written" : why);
  }
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    // Saved before unlink, which may overwrite errno.
    why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return fail("cannot rename " + tmp + " to " + target + ": " + why);
  }
  // The rename is a change to the folder, so flushing the file alone would not make it last
  // through a power cut.
  if (syncFolder) SyncParent(target);
  return true;
}

}  // namespace

// FillFile flushes through its own descriptor, so ReplaceFile is told not to flush the temporary a
// second time.
bool Files::WriteAtomic(const std::string& path, std::string_view contents, bool sync, std::string* error) {
  return ReplaceFile(
      path, [&](const std::string& tmp, std::string* why) { return FillFile(tmp, contents, sync, why); }, false, sync,
      error);
}

// The writer receives the path of an empty temporary and fills it in its own way; with sync set,
// ReplaceFile flushes it after the writer returns.
bool Files::WriteAtomicWith(const std::string& path, const FileWriter& write, bool sync, std::string* error) {
  return ReplaceFile(path, write, sync, sync, error);
}

// A lookup that fails, for example for lack of permission on a parent folder, gives false instead
// of an exception.
bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// False means either that nothing was there or that the removal failed.
bool Files::Remove(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

bool Files::Copy(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  return !ec;
}

bool Files::CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // What counts is that the folder is there, so an error is overlooked if the path is a folder
  // anyway.
  return !ec || fs::is_directory(path, ec);
}

// Adds a slash only where a lacks one: "a" and "a/" joined with "b" both give "a/b". An empty a
// adds none, so b stays relative.
std::string Files::Join(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  std::string out(a);
  if (out.back() != '/') out.push_back('/');
  out.append(b);
  return out;
}

const std::string& Files::AssetRoot() { return AssetRootSlot(); }
void Files::SetAssetRoot(std::string root) { AssetRootSlot() = std::move(root); }

const std::string& Files::DataDir() {
  std::string& dir = DataDirSlot();
  if (dir.empty()) {
    // The platform's per-user folder for the game; a home-relative one if it has none.
    if (char* pref = SDL_GetPrefPath("", "fennow")) {
      // Copied before SDL_free releases it. Trailing slashes are then cut, but a lone "/" stays.
      dir = pref;
      SDL_free(pref);
      while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    }
  }
  if (dir.empty()) {
    // With HOME unset or empty, the folder ends up under the working directory.
    const char* home = std::getenv("HOME");
    dir = std::string(home && *home ? home : ".") + "/.local/share/fennow";
  }
  // Runs on each call, so a folder deleted in the meantime is made again.
  CreateDirectories(dir);
  return dir;
}
void Files::SetDataDir(std::string dir) {
  DataDirSlot() = std::move(dir);
  CreateDirectories(DataDirSlot());
}

}  // namespace engine
