/*
 * Works out how large each visible sprite of a blueprint will appear, has those images made ahead,
 * then turns them into textures over several calls. Prepare fills two lists: sprites_ holds each
 * sprite once, for Ready and Wait, and toUpload_ holds the sprite and size pairs that gained an
 * image. Upload drains toUpload_ from the back.
 */
#include "engine/scene/scene_art.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_loader.h"

namespace engine {

std::unique_ptr<SceneArt> SceneArt::Prepare(const Blueprint& scene) {
  auto art = std::make_unique<SceneArt>();
  // Screen pixels per world unit under the scene's first world camera (its viewport as written;
  // a letterbox added later changes it little).
  float pixelsPerUnit = static_cast<float>(Graphics::screenHeight()) / 720.0f;
  bool haveCamera = false;
  scene.VisitComponents([&](Component& c, Vec3, bool active) {
    auto* cam = dynamic_cast<Camera*>(&c);
    // The size divides below, so a camera with one near zero is passed over. A screen 1080 pixels
    // high, viewport height 1 and orthographicSize 5 give 1080 / 10 = 108 pixels per unit.
    if (haveCamera || !cam || !active || !cam->drawsWorld || cam->orthographicSize <= 1e-6f) return;
    pixelsPerUnit =
        static_cast<float>(Graphics::screenHeight()) * cam->viewport.height / (2.0f * cam->orthographicSize);
    haveCamera = true;
  });
  // A second walk, because the camera may come after the renderers it sizes.
  scene.VisitComponents([&](Component& c, Vec3 scale, bool active) {
    auto* r = dynamic_cast<SpriteRenderer*>(&c);
    if (!r || !active || !r->enabled() || !r->sprite()) return;
    // Mirrored objects have negative scales: (-3, 2) at 108 pixels per unit gives 324.
    const float shown = pixelsPerUnit * std::max(std::fabs(scale.x), std::fabs(scale.y));
    const std::size_t before = r->sprite()->preparedCount();
    r->sprite()->Prepare(shown);
    if (std::find(art->sprites_.begin(), art->sprites_.end(), r->sprite()) == art->sprites_.end())
      art->sprites_.push_back(r->sprite());
    if (r->sprite()->preparedCount() > before) art->toUpload_.push_back({r->sprite(), shown});
  });
  return art;
}

bool SceneArt::Ready() const {
  return std::all_of(sprites_.begin(), sprites_.end(), [](const auto& s) { return s->PreparedReady(); });
}

bool SceneArt::Upload(double budgetMs) {
  const auto start = std::chrono::steady_clock::now();
  while (!toUpload_.empty()) {
    Made& m = toUpload_.back();
    if (!m.sprite->PreparedReady()) return false;
    int w = 0, h = 0;
    for (const SpriteTile& tile : m.sprite->TilesFor(m.pixelsPerUnit, &w, &h))
      if (tile.texture) tile.texture->Get();
    toUpload_.pop_back();
    const double spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Tested after the work, so even a budget of 0 finishes one ready sprite per call.
    if (budgetMs >= 0 && spent >= budgetMs) break;
  }
  return toUpload_.empty();
}

void SceneArt::Wait() const {
  for (const auto& s : sprites_) s->WaitPrepared();
}

}  // namespace engine
