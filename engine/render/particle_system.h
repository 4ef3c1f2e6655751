#pragma once
// ParticleSystem: a small emitter of sprites (dust, sparkles, vapour).
//
// Particles are born at the object's position (plus a random spot within spawnRadius), fly in a
// random direction within spread degrees of direction at a speed in [speedMin, speedMax], fall
// with gravity, grow from startSize to endSize (world units, the sprite's larger side) and fade
// through startColor to endColor over their lifetime. Emission: burst particles at once when
// played, then rate per second while playing (for duration seconds, or for ever with loop).
// Positions are kept in the world, so moving the emitter leaves its particles behind.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

class Sprite;

class ParticleSystem : public Drawable {
 public:
  std::shared_ptr<Sprite> sprite;  // null draws small squares
  int maxParticles = 200;
  int burst = 0;
  float rate = 10;     // per second
  float duration = 1;  // seconds of emission per play when not looping
  bool loop = true;
  bool playOnAwake = true;
  float lifetime = 1;
  float speedMin = 50, speedMax = 100;
  float direction = 90;  // degrees, 90 is up
  float spread = 30;     // degrees either side
  float spawnRadius = 0;
  Vec2 gravity{0, 0};
  float startSize = 16, endSize = 16;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};

  void Play();
  void Stop(bool clear = false);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Emits n particles now.
  void Emit(int n);

  void SetSpritePath(const std::string& path);

  void Start() override;
  void Update() override;
  void Draw(DrawContext& ctx) override;
  Rect Bounds() const override;
  void AddToSignature(DrawSignature& sig) const override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, life = 1;
  };
  std::vector<Particle> particles_;
  bool playing_ = false;
  float playTime_ = 0;
  float carry_ = 0;
};

}  // namespace engine
