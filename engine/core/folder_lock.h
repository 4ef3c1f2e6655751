#pragma once
// One process at a time in a folder: an advisory lock on a file in it, held for as long as the
// object lives (the system drops it when the process ends, however it ends).

#include <memory>
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class Result { Locked, HeldByOther, Unavailable };

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock on "<folder>/<name>". HeldByOther when another process holds it (*why names
  // that process when it can); Unavailable when the lock file cannot be made (a folder that is
  // not there, a file in its place); *lock is set only when Locked.
  static Result Take(const std::string& folder, const std::string& name, std::unique_ptr<FolderLock>* lock,
                     std::string* why);

  const std::string& path() const { return path_; }

 private:
  FolderLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::string path_;
};

}  // namespace engine
