#pragma once
// MapLocationNameSprites: per language, the name plate each map location shows, keyed by the
// location's scene. Loaded from assets/MapLocations/<language>.json:
//   {"Locations": {"FennowHouse": {"sprite": "map/name_plate.svg", "text": "Fennow's House"}}}
// "sprite" is the plate picture; "text" the name drawn on it (a plain string value is a sprite).

#include <map>
#include <optional>
#include <string>

namespace fennow::Map {

struct MapLocationNameEntry {
  std::string sprite;
  std::string text;
};

struct MapLocationNameSprites {
  std::map<std::string, MapLocationNameEntry> Locations;

  // The asset of a language, or none (logged) when it is missing or unreadable.
  static std::optional<MapLocationNameSprites> Load(const std::string& language);
  static std::optional<MapLocationNameSprites> Parse(const std::string& text, const std::string& source);
};

}  // namespace fennow::Map
