/*
 * Gathers the SVG files of the chosen folders into a grid centred on x = 0, then adds a strip of
 * numbered frames centred the same way. Both go through Place, which creates a child object for a
 * sprite, fits it to its box and counts it. Everything happens once in Awake, so the fields must
 * be set before that.
 */
#include "src/presentation/art_sheet.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"

namespace fennow {
namespace fs = std::filesystem;

namespace {
// Paths are relative to the asset root and so begin with the sprites folder, the same form the
// strip uses. A folder that does not exist gives an empty list.
std::vector<std::string> SvgsUnder(const std::string& folder) {
  std::vector<std::string> out;
  const fs::path spriteRoot = fs::path(engine::Files::AssetRoot()) / "sprites";
  std::error_code ec;
  fs::path root = spriteRoot / folder;
  if (!fs::is_directory(root, ec)) return out;
  for (const auto& e : fs::recursive_directory_iterator(root, ec))
    if (e.is_regular_file() && e.path().extension() == ".svg")
      out.push_back(fs::relative(e.path(), fs::path(engine::Files::AssetRoot())).string());
  // Directory iteration has no specified order; sorting keeps each sprite in the same cell from
  // run to run.
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

void ArtSheet::Place(const std::string& spritePath, float x, float y, float box) {
  auto sprite = engine::SpriteCache::Load(spritePath);
  // A sprite that fails to load leaves its cell empty and is not counted; the later ones do not
  // move up.
  if (!sprite) return;
  auto* go = engine::GameObject::Create(fs::path(spritePath).stem().string(), transform());
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->SetSprite(sprite);
  engine::Vec2 size = sprite->size();
  // A 200 x 100 sprite in a box of 50 gets min(0.25, 0.5) = 0.25. The floor of 1 keeps a zero size
  // from dividing by zero.
  float scale = std::min(box / std::max(size.x, 1.0f), box / std::max(size.y, 1.0f));
  // Sprites smaller than the box keep their own size.
  scale = std::min(scale, 1.0f);
  // Centre the sprite's box in the cell whatever its pivot.
  engine::Vec2 pivot = sprite->meta().pivot;
  // With a bottom pivot (y = 0), height 100 and scale 0.5, py is y - 25: the pivot goes below the
  // centre by half the drawn height.
  float px = x + (pivot.x - 0.5f) * size.x * scale;
  float py = y + (pivot.y - 0.5f) * size.y * scale;
  go->transform()->SetLocalPosition({px, py, 0});
  go->transform()->SetLocalScale({scale, scale, 1});
  ++placed;
}

void ArtSheet::Awake() {
  std::vector<std::string> sprites;
  for (const auto& folder : folders)
    for (auto& s : SvgsUnder(folder)) sprites.push_back(std::move(s));
  // With 24 columns of 52, left is -624 and the first cell's centre is at -598.
  const float left = -cellSize * static_cast<float>(columns) * 0.5f;
  const float inner = cellSize * 0.9f;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    // columns must not be 0, as it divides here.
    int col = static_cast<int>(i) % columns;
    int row = static_cast<int>(i) / columns;
    Place(sprites[i], left + (static_cast<float>(col) + 0.5f) * cellSize,
          top - (static_cast<float>(row) + 0.5f) * cellSize, inner);
  }
  if (!stripPrefix.empty()) {
    std::vector<std::string> frames;
    // Frames must be numbered from 0 without gaps: the first missing number ends the strip.
    for (int f = 0;; ++f) {
      std::string path = "sprites/" + stripPrefix + std::to_string(f) + ".svg";
      if (!engine::Files::Exists(engine::Files::AssetPath(path))) break;
      frames.push_back(path);
    }
    // The step is smaller than the box, so frames sit close. At height 150 it is 135, and three
    // frames are centred at -135, 0 and 135.
    const float step = stripHeight * 0.9f;
    const float start = -step * static_cast<float>(frames.size()) * 0.5f;
    for (std::size_t f = 0; f < frames.size(); ++f)
      Place(frames[f], start + (static_cast<float>(f) + 0.5f) * step, stripY + stripHeight * 0.5f, stripHeight);
  }
  engine::Log::Info("[ArtSheet] placed " + std::to_string(placed) + " sprites");
}

}  // namespace fennow
