#pragma once
// A fresh scratch folder for one test (made with mkdtemp), removed with everything in it afterwards.
// Tests run side by side in separate processes, so no two of them may share a fixed scratch path.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace enginetest {

class TempDir {
 public:
  explicit TempDir(const std::string& label = "test") {
    std::string pattern = (std::filesystem::temp_directory_path() / ("fennow-" + label + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  bool ok() const { return !path_.empty(); }

 private:
  std::filesystem::path path_;
};

}  // namespace enginetest
