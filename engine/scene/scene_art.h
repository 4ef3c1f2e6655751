#pragma once
// The art a scene shows when it opens, rasterised on worker threads before the switch: every
// sprite of an active SpriteRenderer, at the size the scene's camera will show it. A sprite the
// scene before already shows at that size (shared by both scenes) is not made again.

#include <memory>
#include <vector>

namespace engine {

class Blueprint;
class Sprite;

class SceneArt {
 public:
  static std::unique_ptr<SceneArt> Prepare(const Blueprint& scene);
  bool Ready() const;
  void Wait() const;
  std::size_t SpriteCount() const { return sprites_.size(); }

 private:
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
