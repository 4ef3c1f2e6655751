/*
 * Reads the place names of one language from a JSON asset into a map keyed by scene. Load checks
 * the language code, reads the text under a size limit and passes it to Parse. A broken document
 * yields nothing, while a bad entry costs only itself.
 */
#include "src/world/map/map_location_name_sprites.h"

#include <cctype>

#include "engine/core/files.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace fennow::Map {

namespace {
// Shared by the file read and the parser, so both work to the same bounds.
constexpr engine::JsonLimits kLimits{256 * 1024, 8};

void Warn(const engine::JsonValue& v, const std::string& message) {
  engine::Log::Warning("[MapBase] " + v.Describe(message + "; the scene's own name plate stays"));
}
}  // namespace

std::optional<MapLocationNameSprites> MapLocationNameSprites::Parse(const std::string& text,
                                                                    const std::string& source) {
  engine::JsonReader in(source);
  const engine::JsonValue locations =
      in.Parse(text, kLimits) ? in.RootObject().Member("Locations") : engine::JsonValue();
  // Checked only after a successful parse, so a syntax error is not followed by a second complaint
  // about the missing object.
  if (!in.HasErrors() && !locations.IsObject()) locations.TypeError("an object of scene names");
  if (in.HasErrors()) {
    engine::Log::Error("[MapBase] " + in.Summary());
    return std::nullopt;
  }
  // One entry of the wrong kind costs only that location's name.
  MapLocationNameSprites out;
  locations.ForEachMember([&](std::string_view scene, const engine::JsonValue& v) {
    MapLocationNameEntry entry;
    if (v.IsString()) {
      entry.sprite = std::string(v.GetString());
    } else if (v.IsObject()) {
      // An absent key is accepted silently and leaves its field empty, which SetName takes as keep
      // what is there. A key of the wrong kind gets a warning, but the entry's other field still
      // counts.
      for (auto [key, field] : {std::pair{"sprite", &entry.sprite}, std::pair{"text", &entry.text}}) {
        const engine::JsonValue m = v.Member(key);
        if (m.IsString()) *field = std::string(m.GetString());
        else if (m.IsPresent()) Warn(m, std::string("expected a string, got ") + m.KindName());
      }
    } else {
      Warn(v, std::string("expected a sprite name or {\"sprite\", \"text\"}, got ") + v.KindName());
      return;
    }
    // A plain "map/name_plate.svg" is stored as the sprite with an empty text.
    out.Locations[std::string(scene)] = std::move(entry);
  });
  return out;
}

// Only letters and digits pass, so "sch" is accepted and "en-US" is refused for its hyphen. The
// cast to unsigned char is needed because isalnum is undefined for negative values.
std::optional<MapLocationNameSprites> MapLocationNameSprites::Load(const std::string& language) {
  // Language codes are plain names; anything else never reaches the file system.
  for (char c : language)
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      engine::Log::Error("[MapBase] Invalid language code '" + language + "'.");
      return std::nullopt;
    }
  std::string path = engine::Files::AssetPath("MapLocations/" + language + ".json");
  auto text = engine::Files::ReadText(path, kLimits.maxBytes);
  if (!text) {
    engine::Log::Error("[MapBase] No map location names for language '" + language + "' (" + path +
                       " is missing, unreadable or larger than " + engine::JsonReader::SizeText(kLimits.maxBytes) +
                       ").");
    return std::nullopt;
  }
  return Parse(*text, path);
}

}  // namespace fennow::Map
