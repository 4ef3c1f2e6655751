#pragma once
// The engine log: levels, a file sink, and a capture that tests use to read what was logged.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Lines below this level are dropped from the console (captures and files still see them).
  static void SetConsoleLevel(LogLevel level);
  // Writes every line to this file, through a temporary beside it that replaces it when the
  // file is closed (an empty path, another file, or the end of the program). Only a regular
  // file is replaced; a folder, a FIFO or a device at the path is refused. Returns false, with
  // the reason in *error, when it cannot open.
  static bool SetFile(const std::string& path, std::string* error = nullptr);
};

// While alive, records every log line. Captures nest; each sees the lines written during its life.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() { entries_.clear(); }
  // Keep lines off the console while capturing (default true: tests stay quiet).
  void SetSilent(bool silent) { silent_ = silent; }
  bool Silent() const { return silent_; }

 private:
  friend class Log;
  std::vector<LogEntry> entries_;
  bool silent_ = true;
};

}  // namespace engine
