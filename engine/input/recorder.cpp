#include "engine/input/recorder.h"

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/input/script.h"

namespace engine {

Recorder::Recorder(Engine& engine) : engine_(engine) {}

Recorder::~Recorder() { Stop(); }

bool Recorder::Start(const std::string& path, const Session& session, std::string* error) {
  Stop();
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  path_ = path;
  frames_ = 0;
  started_ = false;
  sinceCheckpoint_ = 0;
  lastScreen_ = {0, 0};
  std::string head = "# A recorded session: fennow --replay " + path +
                     "\n# Each frame's input is followed by its 'frame N took SECONDS' line.\nrecording 1\n";
  head += "start scene " + session.scene + " seed " + std::to_string(session.seed) + "\n";
  head += std::string("touch screen ") + (session.touchScreen ? "yes" : "no") + "\n";
  for (const auto& [file, contents] : session.data) head += FormatDataLine(file, contents) + "\n";
  Write(head);
  pads_.clear();
  for (const auto& [id, name] : engine_.input().gamepads().Plugged())
    pads_.push_back(FormatRawInput(RawInput::Named(RawInput::Kind::PadConnect, name, true, 0, id)));
  // The first frame starts clean: what was polled before it belongs to no recorded frame.
  beginHook_ = engine_.AddHook(FrameStage::PollInput, [this] { BeginFrame(); }, -1000);
  writeHook_ = engine_.AddHook(FrameStage::PollInput, [this] { WriteFrame(); }, InputSystem::kLatchOrder - 1);
  return true;
}

void Recorder::BeginFrame() {
  if (started_) return;
  started_ = true;
  engine_.input().SetRawObserver([this](const RawInput& r) { block_ += FormatRawInput(r) + "\n"; });
  block_.clear();
  for (const std::string& pad : pads_) block_ += pad + "\n";
}

void Recorder::WriteFrame() {
  if (!file_ || !started_) return;
  std::string out;
  // The state the previous frame left, before this frame's input.
  sinceCheckpoint_ += Time::UnscaledDeltaTime();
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
  if (!file_) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
    Log::Error("[Recorder] cannot write " + path_ + ": " + std::strerror(errno) + "; the recording stops here");
    std::fclose(file_);
    file_ = nullptr;
  }
}

void Recorder::Stop() {
  if (beginHook_) engine_.RemoveHook(beginHook_);
  if (writeHook_) engine_.RemoveHook(writeHook_);
  beginHook_ = writeHook_ = 0;
  if (started_) engine_.input().SetRawObserver(nullptr);
  started_ = false;
  if (!file_) return;
  std::string tail;
  if (checkpoint_ && frames_ > 0) tail += "checkpoint " + std::to_string(frames_) + " " + checkpoint_() + "\n";
  Write(tail + "end\n");
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace engine
