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
  // Drops every sprite that only the cache still holds; then, while the sprites left hold more
  // than the budget (96 MiB unless set) of pixels, the sizes they do not show now. Returns how
  // many sprites were freed.
  static std::size_t Sweep();
  static void SetBudgetBytes(std::size_t bytes);
  static std::size_t HeldBytes();
  static std::size_t Count();
  static void Clear();
};

}  // namespace engine
