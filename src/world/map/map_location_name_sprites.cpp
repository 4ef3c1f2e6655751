#include "src/world/map/map_location_name_sprites.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace fennow::Map {

std::optional<MapLocationNameSprites> MapLocationNameSprites::Parse(const std::string& text,
                                                                    const std::string& source) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("Locations") || !doc["Locations"].is_object()) {
    engine::Log::Error("[MapBase] " + source + ": expected an object with a \"Locations\" object.");
    return std::nullopt;
  }
  MapLocationNameSprites out;
  for (auto it = doc["Locations"].begin(); it != doc["Locations"].end(); ++it) {
    MapLocationNameEntry entry;
    if (it->is_string()) {
      entry.sprite = it->get<std::string>();
    } else if (it->is_object()) {
      if (it->contains("sprite") && (*it)["sprite"].is_string()) entry.sprite = (*it)["sprite"].get<std::string>();
      if (it->contains("text") && (*it)["text"].is_string()) entry.text = (*it)["text"].get<std::string>();
    } else {
      engine::Log::Error("[MapBase] " + source + ": entry '" + it.key() + "' is neither a sprite nor an object.");
      continue;
    }
    out.Locations[it.key()] = std::move(entry);
  }
  return out;
}

std::optional<MapLocationNameSprites> MapLocationNameSprites::Load(const std::string& language) {
  // Language codes are plain names; anything else never reaches the file system.
  for (char c : language)
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      engine::Log::Error("[MapBase] Invalid language code '" + language + "'.");
      return std::nullopt;
    }
  std::string path = engine::Files::AssetPath("MapLocations/" + language + ".json");
  auto text = engine::Files::ReadText(path);
  if (!text) {
    engine::Log::Error("[MapBase] No map location names for language '" + language + "'.");
    return std::nullopt;
  }
  return Parse(*text, path);
}

}  // namespace fennow::Map
