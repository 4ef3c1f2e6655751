/*
 * Sends each log line to the live captures, an optional file and the console. One mutex-guarded
 * state holds these sinks, and the public functions that touch it take the lock first. Log::Write
 * fills the captures before it reaches the console, because a silent capture decides whether the
 * line is printed there. Captures register themselves by address when built and leave the list
 * when destroyed.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/files.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel consoleLevel = LogLevel::Info;
  // The file sink writes to a temporary beside its target, renamed over it when it closes.
  std::FILE* file = nullptr;
  std::string temporary;
  std::string target;
  std::vector<LogCapture*> captures;

  // Does nothing when no file is open, so repeated calls are harmless. The stream is closed before
  // the rename so that buffered text is complete when the target is replaced. If the rename fails,
  // the temporary is deleted and the target keeps its old content.
  void CloseFile() {
    if (!file) return;
    std::fclose(file);
    file = nullptr;
    if (std::rename(temporary.c_str(), target.c_str()) != 0) std::remove(temporary.c_str());
  }
  ~LogState() { CloseFile(); }
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  bool silenced = false;
  for (LogCapture* capture : s.captures) {
    capture->entries_.push_back({level, std::string(text)});
    silenced = silenced || capture->silent_;
  }
  if (s.file) {
    std::fprintf(s.file, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    // Flushing after each line hands it to the system at once, so the temporary holds it even if
    // the program dies before closing the file.
    std::fflush(s.file);
  }
  if (!silenced && level >= s.consoleLevel) {
    std::FILE* out = level >= LogLevel::Warning ? stderr : stdout;
    std::fprintf(out, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

bool Log::SetFile(const std::string& path, std::string* error) {
  LogState& s = State();
  // The mutex is not recursive, so nothing called from here on may log.
  std::lock_guard lock(s.mutex);
  s.CloseFile();
  if (path.empty()) return true;
  s.target = Files::ResolveOutput(path, error);
  if (s.target.empty()) return false;
  s.temporary = Files::CreateTemporaryBeside(s.target, error);
  if (s.temporary.empty()) return false;
  s.file = std::fopen(s.temporary.c_str(), "w");
  if (!s.file) {
    if (error) *error = "cannot open " + s.temporary;
    std::remove(s.temporary.c_str());
  }
  return s.file != nullptr;
}

LogCapture::LogCapture() {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& list = State().captures;
  std::erase(list, this);
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const auto& e : entries_)
    if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const auto& e : entries_)
    if (e.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
