#pragma once
// Material: how a renderer draws its image. Every renderer holds its own instance (a copy), so
// changing one sprite's material never changes another's. Materials are data: named presets in
// assets/materials/<name>.json, for example
//   {"color": [1, 0.45, 0.4, 1], "keywords": ["OUTLINE_ON"], "floats": {"_OutlineWidth": 3}}
//
// Effects (no shaders: each is done with colour modulation and cached image variants):
//   color / "_Alpha"         tint and opacity multiplied into the renderer's colour
//   keyword GREYSCALE_ON     draws a cached greyscale copy of the image
//   keyword HIGHLIGHT_ON     adds a brightening pass; float "_Highlight" (0..1, default 0.35)
//   keyword OUTLINE_ON       draws a silhouette outline behind the image: "_OutlineWidth" (world
//                            units, default 3), outlineColor, "_BlinkSpeed" (blinks per second,
//                            0 = steady; the outline's alpha follows a sine between 0 and 1)
//   keyword RING_ON          shows only the ring segment clockwise from the top between
//                            "_Arc1" and "_Arc2" degrees (0..360); nothing when _Arc2 <= _Arc1
// The presets shipped with the engine data are "default", "highlight", "dimmed", "warning",
// "outline", "outline_blink", "greyscale" and "ring".

#include <map>
#include <set>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Material {
 public:
  Material() = default;
  explicit Material(std::string name) : name_(std::move(name)) {}

  // Loads a named preset from assets/materials/<name>.json (cached). An unknown or broken preset
  // logs a warning and gives the default material.
  static Material Preset(const std::string& name);
  // Parses a preset's JSON; bad members are logged and skipped.
  static Material FromJson(const std::string& jsonText, const std::string& name);
  static void ClearPresetCache();

  const std::string& name() const { return name_; }

  Color color = Color::White();
  Color outlineColor{1.0f, 0.82f, 0.29f, 1.0f};

  float GetFloat(const std::string& property, float fallback = 0) const;
  void SetFloat(const std::string& property, float value);
  bool HasFloat(const std::string& property) const { return floats_.count(property) != 0; }
  const std::map<std::string, float>& floats() const { return floats_; }

  void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }
  const std::set<std::string>& keywords() const { return keywords_; }

  // Adds every value that changes how the material draws (time too, for a blinking outline).
  void AddToSignature(struct DrawSignature& sig) const;

  // The colour the effects give the renderer's own colour (tint times "_Alpha").
  Color Apply(Color rendererColor) const;

 private:
  std::string name_ = "default";
  std::map<std::string, float> floats_;
  std::set<std::string> keywords_;
};

}  // namespace engine
