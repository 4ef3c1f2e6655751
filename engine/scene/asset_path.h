#pragma once
// A typed path to an asset file, relative to the asset root (engine/core/files.h). Loading the
// scene checks that the file exists; an empty string means "none".
//
//   AssetPath<SpriteAsset> icon;     "icon": "sprites/ui/tea_cup.svg"
//   AssetPath<AudioAsset> music;     "music": "audio/town_theme"  (extension optional)
//
// A kind names its folder (a path not starting with it is looked up inside it) and the
// extensions tried when the path has none. Modules may declare their own kinds the same way.

#include <string>
#include <string_view>

#include "engine/scene/field_codec.h"

namespace engine {

struct AnyAsset {
  static constexpr std::string_view kFolder = "";
  static constexpr std::string_view kExtensions = "";
  static constexpr std::string_view kName = "asset";
};
struct SpriteAsset {
  static constexpr std::string_view kFolder = "sprites";
  static constexpr std::string_view kExtensions = ".svg,.png";
  static constexpr std::string_view kName = "sprite";
};
struct AudioAsset {
  static constexpr std::string_view kFolder = "audio";
  static constexpr std::string_view kExtensions = ".ogg,.wav";
  static constexpr std::string_view kName = "audio clip";
};
struct TextAsset {
  static constexpr std::string_view kFolder = "";
  static constexpr std::string_view kExtensions = ".json,.txt";
  static constexpr std::string_view kName = "text asset";
};

template <typename Kind>
struct AssetPath {
  std::string path;  // relative to the asset root, as found (with folder and extension)
  bool IsSet() const { return !path.empty(); }
  explicit operator bool() const { return IsSet(); }
  bool operator==(const AssetPath&) const = default;
};

namespace scene_detail {
// Finds the file; on success stores the found relative path in *found.
bool FindAsset(std::string_view written, std::string_view folder, std::string_view extensions, std::string* found);
void ReadAssetPath(const DataReader& in, std::string& out, std::string_view folder, std::string_view extensions,
                   std::string_view kindName);
}  // namespace scene_detail

template <typename Kind>
struct FieldCodec<AssetPath<Kind>> {
  static void Read(const DataReader& in, AssetPath<Kind>& out) {
    scene_detail::ReadAssetPath(in, out.path, Kind::kFolder, Kind::kExtensions, Kind::kName);
  }
  static void Write(const AssetPath<Kind>& v, DataWriter& w) { w.String(v.path); }
};

}  // namespace engine
