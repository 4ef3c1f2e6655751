/*
 * Keeps a second process out of a folder by holding an exclusive flock on a file inside it. Take
 * opens or creates the file and tries the lock without waiting; the winner writes its process id
 * there, and a loser reads that id for its message. The open descriptor carries the lock.
 */
#include "engine/core/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/files.h"

namespace engine {

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock; the file stays for the next run
}

FolderLock::Result FolderLock::Take(const std::string& folder, const std::string& name,
                                    std::unique_ptr<FolderLock>* lock, std::string* why) {
  const std::string path = Files::Join(folder, name);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (why) *why = "cannot make " + path + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved before pread and close can change errno.
    const int err = errno;
    char holder[32] = {};
    ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
    ::close(fd);
    if (err != EWOULDBLOCK) {
      if (why) *why = "cannot lock " + path + ": " + std::strerror(err);
      return Result::Unavailable;
    }
    if (why) {
      std::string pid = n > 0 ? std::string(holder, static_cast<std::size_t>(n)) : "";
      while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
      *why = path + " is held" + (pid.empty() ? std::string() : " by process " + pid);
    }
    return Result::HeldByOther;
  }
  // Who holds it, for the next one who asks.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Emptied first, so a shorter id leaves no digits of an older one behind: 678 written over 12345
  // would keep a stray 5.
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
  lock->reset(new FolderLock(fd, path));
  return Result::Locked;
}

}  // namespace engine
