#pragma once
// RawImage: a texture (a screen capture, a generated picture) drawn over the element's
// rectangle; uvRect picks the part of the texture (fractions, y down, whole by default).

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  void Draw(DrawContext& ctx) override;
  void AddToSignature(DrawSignature& sig) const override;
};

}  // namespace engine
