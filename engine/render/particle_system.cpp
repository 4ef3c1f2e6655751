/*
 * Emits, moves and draws short-lived particles in world space. Play resets the emission clock and
 * releases the burst; Update then ages and moves the particles, drops the expired ones and emits
 * new ones at the set rate. Draw, Bounds and AddToSignature read the list that Update leaves
 * behind.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_signature.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/texture.h"

namespace engine {

void ParticleSystem::SetSpritePath(const std::string& path) {
  sprite = path.empty() ? nullptr : SpriteCache::Load(path);
}

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  playTime_ = 0;
  carry_ = 0;
  // Particles from an earlier run stay alive, and the burst joins them.
  Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
  // Without clear, live particles still move and age out, because Update handles them before it
  // checks playing_.
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int n) {
  Vec2 origin = transform()->position().xy();
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    p.position = origin;
    if (spawnRadius > 0) {
      // The square root spreads points evenly over the disc: a random 0.25 lands at half the
      // radius, which encloses a quarter of the area.
      float a = Random::Range(0.0f, 2 * kPi), r = spawnRadius * std::sqrt(Random::Value());
      p.position += Vec2{std::cos(a) * r, std::sin(a) * r};
    }
    float angle = (direction + Random::Range(-spread, spread)) * kDeg2Rad;
    float speed = Random::Range(std::min(speedMin, speedMax), std::max(speedMin, speedMax));
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The minimum keeps Draw from dividing by a zero life.
    p.life = std::max(0.01f, lifetime);
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  float dt = Time::DeltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!playing_) return;
  playTime_ += dt;
  if (!loop && playTime_ >= duration) {
    playing_ = false;
    return;
  }
  // The fraction carries over between frames: at rate 10 and dt 0.25, carry_ is 2.5, so 2 are
  // emitted and 0.5 stays; the next frame reaches 3.0 and emits 3.
  carry_ += rate * dt;
  int n = static_cast<int>(carry_);
  carry_ -= static_cast<float>(n);
  Emit(n);
}

void ParticleSystem::Draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  float maxSize = std::max(startSize, endSize);
  std::shared_ptr<Texture> tex;
  Vec2 aspect{1, 1}, pivot{0.5f, 0.5f};
  if (sprite) {
    // One texture serves all the particles, so it is requested for the larger of the start and end
    // sizes.
    tex = sprite->TextureFor(ctx.view.pixelsPerUnit * maxSize /
                             std::max(1e-3f, std::max(sprite->size().x, sprite->size().y)));
    float big = std::max(sprite->size().x, sprite->size().y);
    // The longer side becomes 1, so a 64x32 sprite gives {1, 0.5} and keeps its shape.
    if (big > 0) aspect = sprite->size() / big;
    pivot = sprite->meta().pivot;
  }
  for (const Particle& p : particles_) {
    float t = p.age / p.life;
    float size = mathf::Lerp(startSize, endSize, t);
    Color c = Color::Lerp(startColor, endColor, t);
    if (tex) {
      Quad q;
      q.texture = tex.get();
      q.position = p.position;
      q.size = aspect * size;
      q.pivot = pivot;
      q.color = c;
      ctx.Draw(q);
    } else {
      ctx.FillRect({p.position.x - size * 0.5f, p.position.y - size * 0.5f, size, size}, c);
    }
  }
}

void ParticleSystem::AddToSignature(DrawSignature& sig) const {
  sig.Add(particles_.size());
  if (!particles_.empty()) sig.Add(Time::FrameCount());  // they move every frame
}

Rect ParticleSystem::Bounds() const {
  if (particles_.empty()) return {};
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  float half = std::max(startSize, endSize) * 0.5f;
  for (const Particle& p : particles_) {
    minX = std::min(minX, p.position.x - half);
    maxX = std::max(maxX, p.position.x + half);
    minY = std::min(minY, p.position.y - half);
    maxY = std::max(maxY, p.position.y + half);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
