#pragma once
// Image: a sprite on a canvas, drawn into the element's rectangle.
//   Simple   the sprite stretched over the rectangle (or fitted, with preserveAspect); a negative
//            scale mirrors it within the rectangle;
//   Sliced   nine-slice: corners keep their size, edges stretch one way, the centre both; the
//            default whenever the sprite has a border;
//   Filled   cut horizontally to fillAmount (0..1) from the left (slider fills, bars).
// The material works as on a SpriteRenderer (tint, greyscale, ring segment, ...).

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
 public:
  enum class Type { Auto, Simple, Sliced, Filled };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Auto;
  float fillAmount = 1.0f;
  bool preserveAspect = false;
  Material material;

  void SetSpritePath(const std::string& path);
  // The type actually drawn (Auto resolves to Sliced for bordered sprites, else Simple).
  Type EffectiveType() const;
  // Sets the rectangle's size to the sprite's size.
  void SetNativeSize();

  void Draw(DrawContext& ctx) override;
  void AddToSignature(DrawSignature& sig) const override;
};

}  // namespace engine
