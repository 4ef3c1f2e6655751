/*
 * Loads materials from JSON and works out the colour and signature they contribute to drawing.
 * Preset looks in a cache shared by the whole program, reads the file on a miss, passes the text
 * to FromJson and stores the result. It hands out copies, so a renderer that changes its material
 * leaves the cached one as it was.
 */
#include "engine/render/material.h"

#include <map>

#include "engine/core/files.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/draw_signature.h"

namespace engine {
namespace {
std::map<std::string, Material>& Presets() {
  static std::map<std::string, Material> presets;
  return presets;
}

// Preset files are small and flat.
constexpr JsonLimits kLimits{256 * 1024, 8};

// [r, g, b] or [r, g, b, a]; a shape that is wrong is a warning, a number beyond float range an
// error (both leave the colour alone).
void ReadColor(const JsonValue& v, Color* out) {
  if (!v.IsArray() || (v.Size() != 3 && v.Size() != 4)) {
    Log::Warning("[Material] " + v.Describe("must be [r, g, b] or [r, g, b, a]"));
    return;
  }
  // Alpha stays 1 for a three-number colour. The numbers are gathered here first, so one that
  // fails to read leaves *out untouched.
  float c[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < v.Size(); ++i)
    if (!v.At(i).ReadFloat(&c[i])) return;
  *out = {c[0], c[1], c[2], c[3]};
}
}  // namespace

float Material::GetFloat(const std::string& property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

void Material::SetFloat(const std::string& property, float value) { floats_[property] = value; }

Color Material::Apply(Color c) const {
  return {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a * GetFloat("_Alpha", 1.0f)};
}

void Material::AddToSignature(DrawSignature& sig) const {
  sig.Add(color);
  sig.Add(outlineColor);
  for (const auto& [k, v] : floats_) {
    sig.Add(k);
    sig.Add(v);
  }
  for (const auto& k : keywords_) sig.Add(k);
  // A blinking outline changes with time while its values stay the same, so the frame count has to
  // alter the signature.
  if (IsKeywordEnabled("OUTLINE_ON") && GetFloat("_BlinkSpeed", 0) > 0) sig.Add(Time::FrameCount());
}

Material Material::FromJson(const std::string& text, const std::string& name) {
  Material m(name);
  JsonReader in("materials/" + name + ".json");
  const JsonValue root = in.Parse(text, kLimits) ? in.RootObject() : JsonValue();
  root.ForEachMember([&](std::string_view key, const JsonValue& value) {
    if (key == "color" || key == "outlineColor") {
      ReadColor(value, key == "color" ? &m.color : &m.outlineColor);
    } else if (key == "keywords") {
      // The return leaves only the callback for this member; later members are still read.
      if (!value.IsArray()) return Log::Warning("[Material] " + value.Describe("keywords must be a list of names"));
      value.ForEach([&](const JsonValue& k) {
        if (k.IsString()) m.EnableKeyword(std::string(k.GetString()));
      });
    } else if (key == "floats") {
      if (!value.IsObject()) return Log::Warning("[Material] " + value.Describe("floats must be an object of numbers"));
      value.ForEachMember([&](std::string_view prop, const JsonValue& v) {
        float f = 0;
        if (!v.IsNumber()) Log::Warning("[Material] " + v.Describe("float " + std::string(prop) + " is not a number"));
        else if (v.ReadFloat(&f)) m.SetFloat(std::string(prop), f);
      });
    } else if (key != "name" && key != "comment") {
      Log::Warning("[Material] " + value.Describe("unknown member '" + std::string(key) + "'"));
    }
  });
  if (in.HasErrors()) Log::Error("[Material] " + in.Summary() + "; using the default for what it could not read");
  return m;
}

Material Material::Preset(const std::string& name) {
  auto& presets = Presets();
  if (auto it = presets.find(name); it != presets.end()) return it->second;
  const std::string path = Files::AssetPath("materials/" + name + ".json");
  auto text = Files::ReadText(path, kLimits.maxBytes);
  Material m(name);
  // A failed read looks the same whether the file is absent or too large, so Exists picks the
  // message.
  if (!text && Files::Exists(path)) {
    Log::Error("[Material] materials/" + name + ".json: cannot be read or is larger than " +
               JsonReader::SizeText(kLimits.maxBytes) + "; using the default");
  } else if (!text) {
    Log::Warning("[Material] unknown material preset '" + name + "'; using the default");
  } else {
    m = FromJson(*text, name);
  }
  // The default is stored for a failed name too, so later calls neither reread the file nor log
  // again until ClearPresetCache.
  presets[name] = m;
  return m;
}

void Material::ClearPresetCache() { Presets().clear(); }

}  // namespace engine
