/*
 * Implements the device services on top of SDL, POSIX and the engine. OpenUrl first has CheckUrl
 * approve the address, then either logs it in a headless run or hands it to Launch, which starts
 * the program and waits only until it is known whether it started. A small shared state holds the
 * chosen launcher and the fixed network answer, and it has no lock.
 */
#include "engine/device/device.h"

#include <SDL.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {

struct DeviceState {
  std::string launcher;  // empty: the default
  std::optional<bool> reachableOverride;
};

DeviceState& State() {
  static DeviceState s;
  return s;
}

// Only text is lowered, so prefix must already be in lower case. The cast matters because tolower
// is undefined for negative char values.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// Runs `program url` detached (the launcher is re-parented, never left as a zombie). Returns
// false with *why when it could not be started.
bool Launch(const std::string& program, const std::string& url, std::string* why) {
  // Everything the child needs is built before forking.
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
  // Carries the errno of a failed exec back to the parent. Close-on-exec makes a successful exec
  // close the write end, which the parent sees as end of file.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    *why = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  pid_t child = ::fork();
  if (child < 0) {
    *why = std::string("fork: ") + std::strerror(errno);
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (child == 0) {
    ::close(report[0]);
    // The second fork lets the first child exit at once, so the parent can reap it without waiting
    // for the launcher. The orphaned launcher is then reaped by the process that adopts it.
    pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::setsid();
      int devnull = ::open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        ::dup2(devnull, STDIN_FILENO);
        ::dup2(devnull, STDOUT_FILENO);
        ::close(devnull);
      }
      ::execvp(argv[0], argv.data());
      // Saved at once, before another call can change errno.
      int err = errno;
      [[maybe_unused]] ssize_t n = ::write(report[1], &err, sizeof err);
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  ::close(report[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The pipe closes on a successful exec; an exec failure sends its errno first.
  int err = 0;
  ssize_t n;
  // Blocks until the launcher has replaced the forked process or failed. This can end only because
  // the parent has closed its own copy of the write end.
  do {
    n = ::read(report[0], &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  // A failed second fork writes nothing to the pipe, so the exit status alone tells it apart from
  // a successful exec.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    *why = "could not start " + program;
    return false;
  }
  // A full int means that exec failed. A program not found on PATH, for example, arrives here as
  // ENOENT.
  if (n == static_cast<ssize_t>(sizeof err)) {
    *why = "cannot run " + program + ": " + std::strerror(err);
    return false;
  }
  return true;
}

}  // namespace

const std::string& Device::DataDir() { return Files::DataDir(); }

void Device::Quit() {
  if (Engine* e = Engine::TryGet()) e->RequestQuit();
}

std::optional<std::string> Device::CheckUrl(std::string_view url) {
  std::size_t rest;
  if (StartsWithNoCase(url, "https://")) rest = 8;
  else if (StartsWithNoCase(url, "http://")) rest = 7;
  else return "only http and https addresses are opened";
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return "the address has no host";
  for (char c : url) {
    auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass, so UTF-8 addresses are accepted. NUL is refused, which lets Launch
    // pass the address as a C string without cutting it short.
    if (u < 0x21 || u == 0x7f) return "the address contains spaces or control characters";
  }
  return std::nullopt;
}

void Device::SetUrlLauncher(std::string program) { State().launcher = std::move(program); }

bool Device::OpenUrl(const std::string& url) {
  if (auto why = CheckUrl(url)) {
    Log::Warning("[Device] refused to open '" + url + "': " + *why);
    return false;
  }
  const std::string& custom = State().launcher;
  Engine* engine = Engine::TryGet();
  // A custom launcher runs even in a headless run; only the default one is held back.
  if (custom.empty() && engine && engine->headless()) {
    Log::Info("[Device] (headless) would open " + url);
    return false;
  }
  std::string why;
  if (!Launch(custom.empty() ? std::string("xdg-open") : custom, url, &why)) {
    Log::Warning("[Device] cannot open " + url + ": " + why);
    return false;
  }
  Log::Info("[Device] opened " + url);
  return true;
}

bool Device::NetworkReachable() {
  if (State().reachableOverride) return *State().reachableOverride;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool reachable = false;
  for (ifaddrs* i = list; i && !reachable; i = i->ifa_next) {
    // Interfaces without an address are listed with a null pointer here.
    if (!i->ifa_addr) continue;
    int family = i->ifa_addr->sa_family;
    bool up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    // Only IPv4 and IPv6 entries count, so a link that is up but has no IP address is not enough.
    reachable = up && (family == AF_INET || family == AF_INET6);
  }
  ::freeifaddrs(list);
  return reachable;
}

void Device::SetNetworkReachableOverride(std::optional<bool> reachable) { State().reachableOverride = reachable; }

DisplaySize Device::ScreenSize() {
  if (InputSystem* input = InputSystem::TryGet()) {
    // The qualifier is needed because inside Device the plain name means this method.
    engine::ScreenSize s = input->GetScreenSize();
    return {s.width, s.height};
  }
  return {1280, 720};
}

DisplaySize Device::ScreenResolution() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_DisplayMode mode;
    // When the query fails, control drops through to the window size.
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
  }
  return ScreenSize();
}

}  // namespace engine
