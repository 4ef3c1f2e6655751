#pragma once
// Plays one clip at a time on its object. Play always starts the clip from its beginning (also
// when it is playing); a looping source plays until stopped; a disabled or destroyed source
// stops. volume (0..1) may be written every frame. There is no pitch: clips play as recorded.

#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  AudioClipHandle clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;

  // Changing the clip stops the old one.
  void SetClip(AudioClipHandle c);
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  // Seconds into the clip (wrapping when looping); 0 when stopped.
  float time() const { return static_cast<float>(time_); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  void Advance(double seconds);
  void ReleaseChannel();
  void SendVolume();

  double time_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool registered_ = false;
  bool awoke_ = false;
  int channel_ = -1;
  unsigned deviceGeneration_ = 0;
};

}  // namespace engine
