#pragma once
// Sound for one engine: every AudioSource, their playing time, and the device under them.
//
// Without an open device (always in headless runs, which never call Open) sources run on the
// null backend: nothing is heard, but Play/Stop/Pause, the playing time, looping and the end of
// a clip behave exactly as with sound. With a device (SDL_mixer) each playing source holds one
// mixer channel; its volume reaches the samples through a per-sample ramp, so a volume written
// every frame (fades) never clicks.
//
// Playing time is counted in unscaled seconds (pausing the game's time scale does not stop
// sound), advanced at the start of each frame by the frame's length; volumes are sent to the
// device after LateUpdate.

#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine {

class AudioSource;
struct AudioClipDevice;

class AudioSystem : public EngineService {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  // The running engine's audio (made on first use); null when no engine runs.
  static AudioSystem* Current();

  // Opens the audio device (the windowed platform or the app calls this; headless never does).
  // False with a reason when there is no device; sound then stays on the null backend.
  static bool Open(std::string* error = nullptr);
  static void Close();
  static bool IsOpen();

  std::size_t SourceCount() const { return sources_.size(); }
  std::size_t PlayingCount() const;

  // AudioSource plumbing.
  void Register(AudioSource* s);
  void Unregister(AudioSource* s);

 private:
  void Advance();
  void PushVolumes();

  Engine& engine_;
  HookId advanceHook_ = 0, volumeHook_ = 0;
  std::vector<AudioSource*> sources_;
};

}  // namespace engine
