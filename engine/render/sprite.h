#pragma once
// Sprite: an image with the metadata that places it in the world.
//
// Sprites come from SVG or PNG files under the asset folder (load them through SpriteCache so
// every renderer shares one copy). Beside "foo.svg" may sit "foo.meta.json":
//   {"pivot": [0.5, 0.0], "pixelsPerUnit": 1, "border": [left, bottom, right, top]}
// pivot is a fraction of the image, x from the left, y up from the bottom (default centre);
// pixelsPerUnit is image units per world unit (default 1: one SVG unit is one world unit);
// border (in image units) makes the sprite nine-sliced when drawn by a UI Image.
//
// SVG sprites are rasterised at the size they are shown: TextureFor(pixels per world unit) picks a
// size bucket (quarter octaves) and keeps the current bucket until the zoom moves well away from
// it, so small zoom changes never re-rasterise. A few buckets stay cached.

#include <array>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace engine {

class Texture;

struct SpriteMeta {
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 1.0f;
  std::array<float, 4> border{0, 0, 0, 0};  // left, bottom, right, top (image units)
  bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

// One piece of a sprite's image: its texture and the part of the image it shows, in image
// pixels of the rasterised size (x from the left, y from the top).
struct SpriteTile {
  std::shared_ptr<Texture> texture;
  int x = 0, y = 0, width = 0, height = 0;
};

class Sprite {
 public:
  ~Sprite();
  // The largest side of one texture. An image shown larger is rasterised at its shown size in
  // tiles of at most this side (TilesFor), never stretched from a smaller one.
  static constexpr int kMaxTextureSide = 4096;

  // Loads a file directly (SpriteCache::Load shares results). Null with a logged error on failure.
  static std::shared_ptr<Sprite> LoadFile(const std::string& path);
  // Wraps an existing texture (screen captures, generated images).
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, SpriteMeta meta = {},
                                             std::string name = {});
  // Parses the metadata JSON; bad members are logged and left at their defaults (a wrong shape is
  // a warning, a file that cannot be read or a number beyond float range an error).
  static constexpr std::size_t kMaxMetaBytes = 64 * 1024;
  static SpriteMeta ParseMeta(const std::string& jsonText, const std::string& where);

  const std::string& name() const { return name_; }
  const SpriteMeta& meta() const { return meta_; }
  // Size in image units (SVG units or PNG pixels) and in world units.
  Vec2 imageSize() const { return imageSize_; }
  Vec2 size() const { return imageSize_ / meta_.pixelsPerUnit; }
  bool isVector() const { return !svg_.empty(); }

  // The image to draw when one world unit covers screenPixelsPerUnit pixels on screen.
  // Raster sprites always return their one texture.
  std::shared_ptr<Texture> TextureFor(float screenPixelsPerUnit);
  // The image to draw at that scale as tiles (one tile when it fits one texture), with the
  // rasterised size of the whole image in *fullWidth, *fullHeight.
  const std::vector<SpriteTile>& TilesFor(float screenPixelsPerUnit, int* fullWidth, int* fullHeight);
  // Starts rasterising, on a worker thread, the image for that zoom (unless it is shown at that
  // size already): the first draw at that size then takes it instead of rasterising.
  void Prepare(float screenPixelsPerUnit);
  // True when every size asked for with Prepare is made; WaitPrepared waits until it is.
  bool PreparedReady() const;
  void WaitPrepared() const;
  // Bytes of pixels held (every size kept, and the tiles).
  std::size_t heldBytes() const;
  // Lets go of every size but the one shown now. Returns the bytes freed.
  std::size_t DropSpareSizes();
  // Sizes asked for with Prepare and not yet taken by a draw.
  std::size_t preparedCount() const { return prepared_.size(); }
  // Number of rasterisations done so far (tests and benches watch it).
  int rasterCount() const { return rasterCount_; }

 private:
  Sprite() = default;
  struct Prepared {
    int w = 0, h = 0;
    std::future<SDL_Surface*> job;
    bool Ready() const;
  };
  static SDL_Surface* RasteriseSvg(const std::string& svg, int w, int h);
  void RasterSize(int bucket, int maxSide, int* w, int* h) const;
  int BucketFor(float screenPixelsPerUnit, int maxSide) const;
  // The image of a bucket, from a worker's job when one made it.
  SDL_Surface* RasteriseNow(int bucket, int maxSide);
  std::shared_ptr<Texture> Rasterise(int bucket);
  // The bucket for a zoom, limited so that the image's long side stays within maxSide.
  int PickBucket(float screenPixelsPerUnit, int maxSide, int* current, bool* have) const;
  void RasteriseTiles(int bucket);

  std::string name_;
  SpriteMeta meta_;
  Vec2 imageSize_;
  std::string svg_;                  // SVG source; empty for raster images
  std::shared_ptr<Texture> raster_;  // raster images and captures
  std::map<int, std::shared_ptr<Texture>> buckets_;
  int currentBucket_ = 0;
  bool haveBucket_ = false;
  int rasterCount_ = 0;
  bool unreadable_ = false;  // the picture could not be rasterised: it draws nothing
  // Images larger than one texture: the tiles of one bucket.
  std::vector<SpriteTile> tiles_;
  int tilesBucket_ = 0, tilesWidth_ = 0, tilesHeight_ = 0;
  bool haveTiles_ = false;
  int tileBucket_ = 0;
  bool haveTileBucket_ = false;
  std::vector<Prepared> prepared_;
};

}  // namespace engine
