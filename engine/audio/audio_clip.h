#pragma once
// Audio clips: a WAV or OGG (Vorbis or Opus) file and what its header says (rate, channels,
// length). The samples themselves are decoded only by a real audio device (audio_system.h), so
// a headless run still knows every clip's length without decoding anything.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AudioInfo {
  int sampleRate = 0;
  int channels = 0;
  double frames = 0;  // samples per channel
  double Length() const { return sampleRate > 0 ? frames / sampleRate : 0.0; }
};

// Reads the header of a WAV or OGG file held in memory. A truncated data chunk counts what is
// there. Nothing (and a reason) for anything else.
std::optional<AudioInfo> ReadAudioInfo(std::string_view bytes, std::string* error = nullptr);

class AudioClip {
 public:
  AudioClip(std::string file, std::string name, AudioInfo info)
      : file_(std::move(file)), name_(std::move(name)), info_(info) {}

  const std::string& file() const { return file_; }  // the path the device loads
  const std::string& name() const { return name_; }  // file name without folder or extension
  float length() const { return static_cast<float>(info_.Length()); }
  int frequency() const { return info_.sampleRate; }
  int channels() const { return info_.channels; }

  // Loads a clip by a path under the asset root ("audio/click.wav"), or by a file path that
  // exists as written. Cached by path. A missing or unreadable file is a logged error and null.
  static std::shared_ptr<const AudioClip> Load(const std::string& path);
  // A named clip of the audio folder: "audio/<name>.ogg" or "audio/<name>.wav".
  static std::shared_ptr<const AudioClip> Find(const std::string& name);
  static void ClearCache();
  // After a scene change: forgets the clips nothing holds any more and frees every decoded
  // sound that no remaining clip names (unless it is still playing). Returns how many sounds.
  static std::size_t FreeUnused();

 private:
  std::string file_;
  std::string name_;
  AudioInfo info_;
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
