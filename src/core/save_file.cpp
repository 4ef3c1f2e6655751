/*
 * Converts the two flag tables and the last scene's data to the text of the save file and back. On
 * the way out, SaveVals renders each table as two list documents held in strings, and ToJson
 * stores those strings as plain members of the outer record. Reading takes two calls: FromJson
 * fills only the strings and the last-scene members, and LoadVals must follow before Flags and
 * Locations hold anything. Faults in the text surface as SaveLoadError.
 */
#include "src/core/save_file.h"

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "src/core/json_list_wrapper.h"
#include "src/core/json_text.h"
#include "src/core/save_errors.h"

namespace fennow::GameManagement::SaveSystem {

using Json = nlohmann::ordered_json;

namespace {

// The outer record and each list inside it are two brackets deep; anything much deeper is
// damage, refused before it is parsed.
constexpr engine::JsonLimits kLimits{1024 * 1024, 16};

// Throws the reader's first error (with a count of the others).
void ThrowIfErrors(const engine::JsonReader& in) {
  if (in.HasErrors()) throw SaveLoadError(in.Summary());
}

bool ReadElement(const engine::JsonValue& v, std::string* out) { return v.ReadString(out); }
bool ReadElement(const engine::JsonValue& v, int* out) { return v.ReadInt32(out); }

// Pairs the lists by index: names a, b with values 1, 0 give a = 1 and b = 0. The counts must
// match before the loop, which indexes values by the position in names. Pairs go straight into
// out, so a name refused midway leaves the earlier ones there.
void FillTable(const std::vector<std::string>& names, const std::vector<int>& values, FlagTable& out,
               const char* which) {
  if (values.size() != names.size())
    throw SaveLoadError(std::string(which) + " lists " + std::to_string(names.size()) + " names but " +
                        std::to_string(values.size()) + " values");
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!out.Add(names[i], values[i])) throw SaveLoadError(std::string(which) + " names '" + names[i] + "' twice");
}

std::string ListText(const std::vector<int>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) out += ", ";
    out += std::to_string(values[i]);
  }
  return out + "]";
}

}  // namespace

template <typename T>
std::string JsonListWrapper<T>::ToJson(bool pretty) const {
  Json j = Json::object();
  // The array is created even for an empty list, so the text is never empty; SaveFile::FromJson
  // refuses an empty string for the four list members.
  j["list"] = Json::array();
  for (const T& v : list) j["list"].push_back(v);
  return pretty ? jsontext::Pretty(j) : jsontext::Compact(j);
}

template <typename T>
JsonListWrapper<T> JsonListWrapper<T>::FromJson(std::string_view text, const std::string& where) {
  engine::JsonReader in(where);
  JsonListWrapper out;
  if (in.Parse(text, kLimits)) {
    const engine::JsonValue list = in.RootObject().Member("list");
    if (list.IsPresent() && !list.IsArray()) list.TypeError("an array");
    out.list.reserve(list.Size());
    list.ForEach([&](const engine::JsonValue& e) {
      T v{};
      if (ReadElement(e, &v)) out.list.push_back(std::move(v));
    });
  }
  ThrowIfErrors(in);
  return out;
}

// The template bodies live in this file, so other files can link only these two element types. A
// third needs its own line here and a ReadElement overload.
template struct JsonListWrapper<std::string>;
template struct JsonListWrapper<int>;

SaveFile::SaveFile(FlagTable flags, FlagTable locations, std::string lastScene, std::vector<float> lastPosition,
                   bool lastFlipped)
    : Flags(std::move(flags)),
      Locations(std::move(locations)),
      LastScene(std::move(lastScene)),
      LastPosition(std::move(lastPosition)),
      LastFlipped(lastFlipped) {
  // Fills the four strings at once, so that ToJson is ready to use on the new object. Later
  // changes to the tables need another SaveVals to reach the text.
  SaveVals();
}

void SaveFile::SaveVals() {
  JsonListWrapper<std::string> names;
  JsonListWrapper<int> values;
  // One walk fills both lists, which keeps entry i of the names matched to entry i of the values.
  for (const auto& [name, value] : Flags) {
    names.list.push_back(name);
    values.list.push_back(value);
  }
  flag_keys = names.ToJson(true);
  flag_vals = values.ToJson(true);
  engine::Log::Debug("////// SaveFile, JSONs saved, flag_keys: " + flag_keys);
  engine::Log::Debug("////// SaveFile, JSONs saved, flag_vals: " + flag_vals);

  // The wrappers are reused; without the clearing the location lists would begin with the story
  // flags.
  names.list.clear();
  values.list.clear();
  for (const auto& [name, value] : Locations) {
    names.list.push_back(name);
    values.list.push_back(value);
  }
  location_keys = names.ToJson(false);
  location_vals = values.ToJson(false);
}

void SaveFile::LoadVals() {
  // Emptied first, since FillTable takes a name already in the table for a duplicate.
  Flags.Clear();
  Locations.Clear();
  // A list the text did not hold at all reads as empty.
  auto names = [](const std::string& s, const char* where) {
    // After FromJson, an empty string means the member was absent. With only one of a pair absent,
    // FillTable still refuses the save, say for 3 names but 0 values.
    return s.empty() ? JsonListWrapper<std::string>{} : JsonListWrapper<std::string>::FromJson(s, where);
  };
  auto values = [](const std::string& s, const char* where) {
    return s.empty() ? JsonListWrapper<int>{} : JsonListWrapper<int>::FromJson(s, where);
  };
  FillTable(names(flag_keys, "flag_keys").list, values(flag_vals, "flag_vals").list, Flags, "flag_keys/flag_vals");
  auto locationValues = values(location_vals, "location_vals");
  FillTable(names(location_keys, "location_keys").list, locationValues.list, Locations, "location_keys/location_vals");
  engine::Log::Debug("////// SaveFile, Dictionaries Populated, tempVals: " + ListText(locationValues.list));
}

std::string SaveFile::ToJson() const {
  Json j = Json::object();
  j["flag_keys"] = flag_keys;
  j["flag_vals"] = flag_vals;
  j["location_keys"] = location_keys;
  j["location_vals"] = location_vals;
  j["LastScene"] = LastScene;
  Json pos = Json::array();
  for (float f : LastPosition) pos.push_back(jsontext::FloatNumber(f));
  j["LastPosition"] = std::move(pos);
  j["LastFlipped"] = LastFlipped;
  return jsontext::Pretty(j);
}

SaveFile SaveFile::FromJson(std::string_view text, const std::string& file) {
  engine::JsonReader in(file);
  SaveFile out;
  // A text that does not parse stops here; from then on errors gather until the check at the end.
  if (!in.Parse(text, kLimits)) ThrowIfErrors(in);
  const engine::JsonValue root = in.RootObject();
  auto readString = [&](const char* key, std::string& field) -> bool {
    const engine::JsonValue v = root.Member(key);
    if (!v.IsPresent() || !v.ReadString(&field)) return false;
    // An empty list member written by hand as "" is a damaged file, not an empty list.
    if (field.empty() && std::string_view(key) != "LastScene") v.Error("an empty string is not a list");
    return true;
  };
  readString("flag_keys", out.flag_keys);
  readString("flag_vals", out.flag_vals);
  readString("location_keys", out.location_keys);
  readString("location_vals", out.location_vals);
  out.hasLastScene = readString("LastScene", out.LastScene);

  if (const engine::JsonValue pos = root.Member("LastPosition"); pos.IsPresent()) {
    if (!pos.IsArray()) {
      pos.TypeError("an array");
    } else if (pos.Size() < 2) {
      // One entry is refused; a third or later one is accepted and kept.
      pos.Error("has fewer than two entries");
    } else {
      pos.ForEach([&](const engine::JsonValue& e) {
        float f = 0;
        if (e.ReadFloat(&f)) out.LastPosition.push_back(f);
      });
      out.hasLastPosition = true;
    }
  }
  if (const engine::JsonValue flipped = root.Member("LastFlipped"); flipped.IsPresent())
    out.hasLastFlipped = flipped.ReadBool(&out.LastFlipped);
  ThrowIfErrors(in);
  return out;
}

std::string SaveFile::ToString() const {
  std::string pos;
  for (std::size_t i = 0; i < LastPosition.size(); ++i) {
    if (i) pos += ", ";
    char buf[32];
    // to_chars writes the shortest text that reads back as the same float, well under 32
    // characters, and adds no terminating null, hence the append up to r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, LastPosition[i]);
    pos.append(buf, r.ptr);
  }
  return "SaveFile{Flags: " + Flags.ToString() + ", Locations: " + Locations.ToString() + ", LastScene: " + LastScene +
         ", LastPosition: [" + pos + "], LastFlipped: " + (LastFlipped ? "true" : "false") + "}";
}

}  // namespace fennow::GameManagement::SaveSystem
