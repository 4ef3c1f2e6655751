/*
 * Keeps loaded sprites in one process-wide table keyed by the path text exactly as the caller gave
 * it. Load fills the table and also remembers paths that failed, so a broken path is not read
 * again on each call. Sweep and Clear forget those failures, which gives the path another try.
 */
#include "engine/render/sprite_cache.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

struct CacheState {
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
  std::unordered_set<std::string> failed;  // logged once
  std::size_t budget = 96u << 20;
};
CacheState& State() {
  static CacheState s;
  return s;
}

}  // namespace

std::shared_ptr<Sprite> SpriteCache::Load(const std::string& path) {
  if (path.empty()) return nullptr;
  auto& s = State();
  if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second;
  if (s.failed.count(path)) return nullptr;
  const std::string full = (!path.empty() && path[0] == '/') ? path : Files::AssetPath(path);
  auto sprite = Sprite::LoadFile(full);
  if (!sprite) {
    s.failed.insert(path);
    return nullptr;
  }
  s.sprites[path] = sprite;
  return sprite;
}

std::size_t SpriteCache::Sweep() {
  auto& s = State();
  std::size_t freed = 0;
  for (auto it = s.sprites.begin(); it != s.sprites.end();) {
    // A count of 1 means the table has the last reference, so erasing the entry frees the sprite.
    if (it->second.use_count() == 1) {
      it = s.sprites.erase(it);
      ++freed;
    } else {
      ++it;
    }
  }
  s.failed.clear();
  std::size_t held = HeldBytes();
  // Stops once the total is within budget; the min keeps the unsigned total from wrapping below
  // zero.
  for (auto it = s.sprites.begin(); held > s.budget && it != s.sprites.end(); ++it)
    held -= std::min(held, it->second->DropSpareSizes());
  return freed;
}

void SpriteCache::SetBudgetBytes(std::size_t bytes) { State().budget = bytes; }

std::size_t SpriteCache::HeldBytes() {
  std::size_t n = 0;
  for (const auto& [path, sprite] : State().sprites) n += sprite->heldBytes();
  return n;
}

std::size_t SpriteCache::Count() { return State().sprites.size(); }

void SpriteCache::Clear() {
  State().sprites.clear();
  State().failed.clear();
}

}  // namespace engine
