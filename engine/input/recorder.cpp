/*
 * Turns live input into script text through two hooks on the engine's input stage. Begin composes
 * the header and installs the hooks; BeginFrame sets the observer that appends each raw input to
 * block_, and WriteFrame wraps that block into one frame's lines. Write sends the text to kept_,
 * to file_ or to both, so a kept session and a file share one stream and one frame count. Stop
 * ends the file, Detach ends the capture.
 */
#include "engine/input/recorder.h"

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/input/script.h"

namespace engine {
namespace {

std::FILE* OpenForWriting(const std::string& path, std::string* error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file && error) *error = "cannot write " + path + ": " + std::strerror(errno);
  return file;
}

}  // namespace

Recorder::Recorder(Engine& engine) : engine_(engine) {}

Recorder::~Recorder() {
  Stop();
  Detach();
}

bool Recorder::Start(const std::string& path, const Session& session, std::string* error) {
  Stop();
  // Stop leaves a kept session running, so Detach is needed to remove its hooks; starting a file
  // this way gives up the kept text.
  Detach();
  file_ = OpenForWriting(path, error);
  if (!file_) return false;
  path_ = path;
  Begin(session);
  return true;
}

void Recorder::KeepSession(const Session& session, std::size_t maxBytes) {
  Stop();
  Detach();
  keeping_ = true;
  maxKept_ = maxBytes;
  kept_.clear();
  Begin(session);
}

bool Recorder::SaveSession(const std::string& path, std::string* error) {
  if (!keeping_) {
    if (error) *error = "no session is kept";
    return false;
  }
  // Only closes a file already being written: keeping_ is set, so the hooks and kept_ survive.
  Stop();
  file_ = OpenForWriting(path, error);
  if (!file_) return false;
  path_ = path;
  // kept_ holds the header and the frames written so far, so later Write calls simply continue the
  // file.
  if (std::fwrite(kept_.data(), 1, kept_.size(), file_) != kept_.size() || std::fflush(file_) != 0) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    std::fclose(file_);
    file_ = nullptr;
    return false;
  }
  return true;
}

void Recorder::Begin(const Session& session) {
  frames_ = 0;
  started_ = false;
  sinceCheckpoint_ = 0;
  lastScreen_ = {0, 0};
  std::string head =
      "# A recorded session: fennow --replay FILE plays it again.\n"
      "# Each frame's input is followed by its 'frame N took SECONDS' line.\nrecording 1\n";
  head += "start scene " + session.scene + " seed " + std::to_string(session.seed) + "\n";
  head += std::string("touch screen ") + (session.touchScreen ? "yes" : "no") + "\n";
  for (const auto& [file, contents] : session.data) head += FormatDataLine(file, contents) + "\n";
  Write(head);
  pads_.clear();
  // The observer only hears of new inputs, so pads plugged in earlier are told as connects ahead
  // of the first frame's input.
  for (const auto& [id, name] : engine_.input().gamepads().Plugged())
    pads_.push_back(FormatRawInput(RawInput::Named(RawInput::Kind::PadConnect, name, true, 0, id)));
  // Between frames the next frame is the first: what comes in now is its input. Asked for inside a
  // frame, the recording starts with the next one, and this frame's input belongs to none.
  if (!engine_.inFrame()) BeginFrame();
  else
    beginHook_ = engine_.AddHook(
        FrameStage::PollInput, [this] { BeginFrame(); }, -1000);
  // Ordered one before the latch, so block_ can collect what earlier polling steps apply in this
  // frame.
  writeHook_ = engine_.AddHook(
      FrameStage::PollInput, [this] { WriteFrame(); }, InputSystem::kLatchOrder - 1);
}

void Recorder::BeginFrame() {
  // The begin hook stays installed until Detach, so later calls must not clear input already
  // gathered.
  if (started_) return;
  started_ = true;
  engine_.input().SetRawObserver([this](const RawInput& r) { block_ += FormatRawInput(r) + "\n"; });
  block_.clear();
  for (const std::string& pad : pads_) block_ += pad + "\n";
}

void Recorder::WriteFrame() {
  if (!started_) return;
  std::string out;
  // The state the previous frame left, before this frame's input.
  sinceCheckpoint_ += Time::UnscaledDeltaTime();
  // frames_ still counts the finished frames here, so the checkpoint carries the number of the
  // frame whose state it holds.
  if (frames_ > 0 && checkpoint_ && sinceCheckpoint_ >= interval_) {
    sinceCheckpoint_ = 0;
    out += "checkpoint " + std::to_string(frames_) + " " + checkpoint_() + "\n";
  }
  if (screen_) {
    std::pair<int, int> size = screen_();
    if (size != lastScreen_) {
      lastScreen_ = size;
      out += "screen " + std::to_string(size.first) + " " + std::to_string(size.second) + "\n";
    }
  }
  ++frames_;
  out += block_;
  block_.clear();
  out += "frame " + std::to_string(frames_) + " took " + FormatFloat(Time::UnscaledDeltaTime()) + "\n";
  Write(out);
}

void Recorder::Write(const std::string& text) {
  if (keeping_) {
    // The kept text is dropped whole, not cut, since a replay needs its start. A file being
    // written still gets this text below.
    if (kept_.size() + text.size() > maxKept_) {
      keeping_ = false;
      kept_.clear();
      kept_.shrink_to_fit();
      Log::Info("[Recorder] the session is longer than a recording keeps; F9 records from the moment it is pressed");
    } else {
      kept_ += text;
    }
  }
  if (!file_) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
    Log::Error("[Recorder] cannot write " + path_ + ": " + std::strerror(errno) + "; the recording stops here");
    std::fclose(file_);
    file_ = nullptr;
  }
}

void Recorder::CloseFile() {
  if (!file_) return;
  std::string tail;
  if (checkpoint_ && frames_ > 0) tail += "checkpoint " + std::to_string(frames_) + " " + checkpoint_() + "\n";
  tail += "end\n";
  // The closing lines are the file's alone: a kept session goes on without them.
  if (std::fwrite(tail.data(), 1, tail.size(), file_) != tail.size() || std::fflush(file_) != 0)
    Log::Error("[Recorder] cannot finish " + path_ + ": " + std::strerror(errno));
  std::fclose(file_);
  file_ = nullptr;
}

void Recorder::Stop() {
  CloseFile();
  // While a session is kept, the hooks must go on feeding kept_.
  if (!keeping_) Detach();
}

void Recorder::Detach() {
  // Zero means no hook, so calling Detach again does nothing more.
  if (beginHook_) engine_.RemoveHook(beginHook_);
  if (writeHook_) engine_.RemoveHook(writeHook_);
  beginHook_ = writeHook_ = 0;
  if (started_) engine_.input().SetRawObserver(nullptr);
  started_ = false;
  keeping_ = false;
  kept_.clear();
}

}  // namespace engine
