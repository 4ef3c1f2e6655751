#pragma once
// Scene-file codecs for the drawing types (include only from registration code):
//   sprites    "sprite": "sprites/ui/menu_row.svg" (folder and extension optional)
//   materials  "material": "highlight"  or  {"preset": "ring", "floats": {"_Arc2": 180},
//              "keywords": ["GREYSCALE_ON"], "color": [1, 1, 1, 0.5]}
//   rectangles "viewport": [x, y, width, height]

#include <memory>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/field_codec.h"

namespace engine {

class Sprite;

template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
  static void Read(const DataReader& in, std::shared_ptr<Sprite>& out);
  static void Write(const std::shared_ptr<Sprite>& sprite, DataWriter& w);
};
template <>
struct FieldCodec<Material> {
  static void Read(const DataReader& in, Material& out);
};
template <>
struct FieldCodec<Rect> {
  static void Read(const DataReader& in, Rect& out);
  static void Write(const Rect& r, DataWriter& w);
};

class ComponentRegistry;
// Registers every drawing and UI component type.
void RegisterRenderTypes(ComponentRegistry& reg);

}  // namespace engine
