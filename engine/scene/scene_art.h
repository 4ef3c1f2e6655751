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
  // True when every sprite's image is made (Wait: waits until it is).
  bool Ready() const;
  void Wait() const;
  // Turns made images into textures of the installed renderer, for about `budgetMs` of this
  // frame (a negative budget: all of them). True when every sprite is done.
  bool Upload(double budgetMs);
  std::size_t SpriteCount() const { return sprites_.size(); }

 private:
  struct Made {
    std::shared_ptr<Sprite> sprite;
    float pixelsPerUnit = 1;
  };
  std::vector<std::shared_ptr<Sprite>> sprites_;
  std::vector<Made> toUpload_;
};

}  // namespace engine
