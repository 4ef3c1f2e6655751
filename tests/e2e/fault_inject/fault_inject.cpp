// Loaded with LD_PRELOAD by the fault tests: makes one folder behave like a full disk or a
// read-only file system, whatever the user running the tests may do.
//
//   FENNOW_FAULT_DIR=/abs/folder  FENNOW_FAULT=full      every write into the folder: ENOSPC
//   FENNOW_FAULT_DIR=/abs/folder  FENNOW_FAULT=readonly  creating, opening for writing,
//                                                        renaming or removing there: EROFS

#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// An unset variable and an empty one both come out as null. The environment is read again on every
// call, so nothing here is cached.
const char* Dir() {
  const char* d = getenv("FENNOW_FAULT_DIR");
  return d && *d ? d : nullptr;
}

// With no folder set no mode is on, and every wrapper below passes its call straight on.
bool Mode(const char* want) {
  const char* m = getenv("FENNOW_FAULT");
  return Dir() && m && strcmp(m, want) == 0;
}

// The test is on the text of the path, with a relative one first joined to the working directory.
// For the folder /tmp/a, both /tmp/a and /tmp/a/x match, while /tmp/ab does not, since a '/' must
// follow the prefix.
bool Inside(const char* path) {
  const char* dir = Dir();
  if (!dir || !path) return false;
  std::string p = path;
  if (!p.empty() && p[0] != '/') {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) p = std::string(cwd) + "/" + p;
  }
  size_t n = strlen(dir);
  // A path shorter than the folder already fails the compare, so p[n] is read only when p is
  // longer than n.
  return p.compare(0, n, dir) == 0 && (p.size() == n || p[n] == '/');
}

// write() gets only a descriptor, so the path is recovered from the link Linux keeps for it under
// /proc.
bool FdInside(int fd) {
  char link[64];
  char target[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  // readlink adds no terminator, so one byte is held back for it.
  ssize_t n = readlink(link, target, sizeof target - 1);
  if (n <= 0) return false;
  target[n] = '\0';
  return Inside(target);
}

// RTLD_NEXT searches the libraries after this one, which keeps a wrapper from finding and calling
// itself.
template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// O_RDONLY is zero, so a plain read matches none of these flags. O_CREAT or O_TRUNC is enough for
// a refusal, even with read-only access.
bool WritesRefused(const char* path, int flags) {
  return Mode("readonly") && Inside(path) && (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC));
}

}  // namespace

extern "C" {

// open and open64 are the same call; both are taken over.
#define FENNOW_FAULT_OPEN(name)                                     \
  int name(const char* path, int flags, ...) {                      \
    mode_t mode = 0;                                                \
    if (flags & O_CREAT) {                                          \
      va_list ap;                                                   \
      va_start(ap, flags);                                          \
      mode = static_cast<mode_t>(va_arg(ap, int));                  \
      va_end(ap);                                                   \
    }                                                               \
    if (WritesRefused(path, flags)) {                               \
      errno = EROFS;                                                \
      return -1;                                                    \
    }                                                               \
    static auto real = Next<int (*)(const char*, int, ...)>(#name); \
    return real(path, flags, mode);                                 \
  }
// The mode argument is fetched only with O_CREAT, because without it the caller need not have
// passed one.
FENNOW_FAULT_OPEN(open)
FENNOW_FAULT_OPEN(open64)

#define FENNOW_FAULT_FOPEN(name)                                          \
  FILE* name(const char* path, const char* how) {                         \
    if (Mode("readonly") && Inside(path) && how && strpbrk(how, "wa+")) { \
      errno = EROFS;                                                      \
      return nullptr;                                                     \
    }                                                                     \
    static auto real = Next<FILE* (*)(const char*, const char*)>(#name);  \
    return real(path, how);                                               \
  }
FENNOW_FAULT_FOPEN(fopen)
FENNOW_FAULT_FOPEN(fopen64)

ssize_t write(int fd, const void* data, size_t size) {
  // The cheap checks come first, so the /proc lookup is made only in "full" mode.
  if (size > 0 && Mode("full") && FdInside(fd)) {
    errno = ENOSPC;
    return -1;
  }
  static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  return real(fd, data, size);
}

// One end inside is enough: moving a file out changes the folder as well.
int rename(const char* from, const char* to) {
  if (Mode("readonly") && (Inside(from) || Inside(to))) {
    errno = EROFS;
    return -1;
  }
  static auto real = Next<int (*)(const char*, const char*)>("rename");
  return real(from, to);
}

int unlink(const char* path) {
  if (Mode("readonly") && Inside(path)) {
    errno = EROFS;
    return -1;
  }
  static auto real = Next<int (*)(const char*)>("unlink");
  return real(path);
}

// The folder's own path counts as inside, so creating the folder itself is refused too.
int mkdir(const char* path, mode_t mode) {
  if (Mode("readonly") && Inside(path)) {
    errno = EROFS;
    return -1;
  }
  static auto real = Next<int (*)(const char*, mode_t)>("mkdir");
  return real(path, mode);
}

}  // extern "C"
