#include "engine/render/material.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/draw_signature.h"

namespace engine {
namespace {
std::map<std::string, Material>& Presets() {
  static std::map<std::string, Material> presets;
  return presets;
}

bool ReadColor(const nlohmann::json& v, Color* out) {
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
  for (const auto& c : v)
    if (!c.is_number()) return false;
  *out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
  return true;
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
  if (IsKeywordEnabled("OUTLINE_ON") && GetFloat("_BlinkSpeed", 0) > 0) sig.Add(Time::FrameCount());
}

Material Material::FromJson(const std::string& text, const std::string& name) {
  Material m(name);
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Warning("[Material] preset '" + name + "' is not a JSON object; using the default");
    return m;
  }
  for (auto& [key, value] : j.items()) {
    if (key == "color" || key == "outlineColor") {
      Color c;
      if (ReadColor(value, &c))
        (key == "color" ? m.color : m.outlineColor) = c;
      else
        Log::Warning("[Material] " + name + ": " + key + " must be [r, g, b] or [r, g, b, a]");
    } else if (key == "keywords") {
      if (!value.is_array()) {
        Log::Warning("[Material] " + name + ": keywords must be a list of names");
        continue;
      }
      for (const auto& k : value)
        if (k.is_string()) m.EnableKeyword(k.get<std::string>());
    } else if (key == "floats") {
      if (!value.is_object()) {
        Log::Warning("[Material] " + name + ": floats must be an object of numbers");
        continue;
      }
      for (auto& [prop, v] : value.items()) {
        if (v.is_number())
          m.SetFloat(prop, v.get<float>());
        else
          Log::Warning("[Material] " + name + ": float " + prop + " is not a number");
      }
    } else if (key != "name" && key != "comment") {
      Log::Warning("[Material] " + name + ": unknown member '" + key + "'");
    }
  }
  return m;
}

Material Material::Preset(const std::string& name) {
  auto& presets = Presets();
  if (auto it = presets.find(name); it != presets.end()) return it->second;
  const std::string path = Files::AssetPath("materials/" + name + ".json");
  auto text = Files::ReadText(path, 256 * 1024);
  Material m(name);
  if (!text) {
    Log::Warning("[Material] unknown material preset '" + name + "'; using the default");
  } else {
    m = FromJson(*text, name);
  }
  presets[name] = m;
  return m;
}

void Material::ClearPresetCache() { Presets().clear(); }

}  // namespace engine
