#pragma once
// SpriteRenderer: draws a sprite in the world at its object's transform.
//
//   auto* r = go->AddComponent<SpriteRenderer>();
//   r->SetSprite(SpriteCache::Load("sprites/fennow/idle_0.svg"));
//   r->color = {1, 1, 1, 0.5f}; r->flipX = true; r->sortingOrder = 3;
//   r->material().EnableKeyword("GREYSCALE_ON");
//
// The sprite's pivot sits on the transform's position; the size is the sprite's world size times
// the transform's scale (a negative scale mirrors, like flipX/flipY). Flipping mirrors about the
// pivot.

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

class Sprite;
class Texture;

class SpriteRenderer : public Drawable {
 public:
  SpriteRenderer() = default;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  // Loads through the shared cache; an empty path clears the sprite.
  void SetSpritePath(const std::string& path);
  const std::string& spritePath() const { return spritePath_; }

  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  bool unlit = false;  // keeps the 2D lights from darkening it (prompts and menus over a lit scene)

  // This renderer's own material instance.
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  // Copies a material (usually a preset) into this renderer's instance.
  void SetMaterial(const Material& m) { material_ = m; }

  void Draw(DrawContext& ctx) override;
  Rect Bounds() const override;  // world units
  float Opacity() const override { return color.a; }
  bool Unlit() const override { return unlit; }
  void AddToSignature(DrawSignature& sig) const override;

 private:
  friend void RegisterRenderTypes(class ComponentRegistry& reg);
  std::shared_ptr<Sprite> sprite_;
  std::string spritePath_;
  Material material_;
};

// Draws a sprite image with a material's effects: used by SpriteRenderer, UI images and particles.
// position is the pivot's place; size is signed (negative mirrors). Returns whether anything drew.
bool DrawSpriteWithMaterial(DrawContext& ctx, Sprite& sprite, const Material& material, Vec2 position, Vec2 size,
                            float rotation, Color color);

}  // namespace engine
