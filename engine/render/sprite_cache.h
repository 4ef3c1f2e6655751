#pragma once
// The texture cache shared by every renderer: sprites by asset path, loaded once.
//
// Entries are reference counted: a sprite nobody holds any more is freed by Sweep(), which the
// renderer runs after every scene switch (and tests may call directly).

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Sprite;

class SpriteCache {
 public:
  // path is relative to the asset folder ("sprites/ui/curtain.svg") or absolute. A missing or
  // broken file logs an error once and returns null.
  static std::shared_ptr<Sprite> Load(const std::string& path);
  // Drops every sprite that only the cache still holds. Returns how many were freed.
  static std::size_t Sweep();
  static std::size_t Count();
  static void Clear();
};

}  // namespace engine
