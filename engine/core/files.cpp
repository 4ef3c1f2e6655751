#include "engine/core/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <fcntl.h>
#include <unistd.h>

#ifndef FENNOW_SOURCE_ASSETS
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
  SDL_free(base);
  std::error_code ec;
  if (!fs::is_directory(candidate / "scenes", ec)) return {};
  return candidate.lexically_normal().string();
}
std::string& AssetRootSlot() {
  static std::string root = [] {
    if (const char* env = std::getenv("FENNOW_ASSETS"); env && *env) return std::string(env);
    if (std::string installed = InstalledAssets(); !installed.empty()) return installed;
    return std::string(FENNOW_SOURCE_ASSETS);
  }();
  return root;
}
std::string& DataDirSlot() {
  static std::string dir;
  return dir;
}
}  // namespace

std::optional<std::string> Files::ReadText(const std::string& path, std::size_t maxBytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0 || static_cast<std::size_t>(size) > maxBytes) return std::nullopt;
  in.seekg(0, std::ios::beg);
  std::string data(static_cast<std::size_t>(size), '\0');
  if (size > 0 && !in.read(data.data(), size)) return std::nullopt;
  return data;
}

bool Files::WriteAtomic(const std::string& path, std::string_view contents, bool sync,
                        std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  const std::string tmp = path + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot open " + tmp + ": " + std::strerror(errno));
  std::size_t written = 0;
  while (written < contents.size()) {
    ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string why = std::strerror(errno);
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail("cannot write " + tmp + ": " + why);
    }
    written += static_cast<std::size_t>(n);
  }
  if (sync && ::fsync(fd) != 0) {
    std::string why = std::strerror(errno);
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail("cannot flush " + tmp + ": " + why);
  }
  if (::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return fail("cannot close " + tmp);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return fail("cannot rename " + tmp + " to " + path + ": " + why);
  }
  if (sync) {
    // Make the rename itself durable.
    fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) parent = ".";
    int dfd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
  return true;
}

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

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
  return !ec || fs::is_directory(path, ec);
}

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
      dir = pref;
      SDL_free(pref);
      while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    }
  }
  if (dir.empty()) {
    const char* home = std::getenv("HOME");
    dir = std::string(home && *home ? home : ".") + "/.local/share/fennow";
  }
  CreateDirectories(dir);
  return dir;
}
void Files::SetDataDir(std::string dir) {
  DataDirSlot() = std::move(dir);
  CreateDirectories(DataDirSlot());
}

}  // namespace engine
