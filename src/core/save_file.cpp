#include "src/core/save_file.h"


#include "engine/core/log.h"
#include "src/core/json_list_wrapper.h"
#include "src/core/json_text.h"
#include "src/core/save_errors.h"

namespace fennow::GameManagement::SaveSystem {

using Json = nlohmann::ordered_json;

namespace {

Json ParseOrThrow(std::string_view text, const char* what) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    throw SaveLoadError(std::string(what) + " is not valid JSON: " + e.what());
  }
}

bool ReadElement(const Json& j, std::string* out) {
  if (!j.is_string()) return false;
  *out = j.get<std::string>();
  return true;
}
bool ReadElement(const Json& j, int* out) { return jsontext::AsInt32(j, out); }

template <typename T>
const char* ElementKind();
template <>
const char* ElementKind<std::string>() { return "a string"; }
template <>
const char* ElementKind<int>() { return "a 32-bit whole number"; }

void FillTable(const std::vector<std::string>& names, const std::vector<int>& values,
               FlagTable& out, const char* which) {
  if (values.size() != names.size())
    throw SaveLoadError(std::string(which) + " lists " + std::to_string(names.size()) +
                        " names but " + std::to_string(values.size()) + " values");
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!out.Add(names[i], values[i]))
      throw SaveLoadError(std::string(which) + " names '" + names[i] + "' twice");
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
  j["list"] = Json::array();
  for (const T& v : list) j["list"].push_back(v);
  return pretty ? jsontext::Pretty(j) : jsontext::Compact(j);
}

template <typename T>
JsonListWrapper<T> JsonListWrapper<T>::FromJson(std::string_view text) {
  Json j = ParseOrThrow(text, "a list");
  if (!j.is_object()) throw SaveLoadError(std::string("a list is ") + j.type_name() + ", not an object");
  JsonListWrapper out;
  auto it = j.find("list");
  if (it == j.end()) return out;
  if (!it->is_array()) throw SaveLoadError(std::string("\"list\" is ") + it->type_name() + ", not an array");
  out.list.reserve(it->size());
  for (const Json& e : *it) {
    T v{};
    if (!ReadElement(e, &v))
      throw SaveLoadError(std::string("a list entry is not ") + ElementKind<T>() + ": " +
                          jsontext::Compact(e).substr(0, 64));
    out.list.push_back(std::move(v));
  }
  return out;
}

template struct JsonListWrapper<std::string>;
template struct JsonListWrapper<int>;

SaveFile::SaveFile(FlagTable flags, FlagTable locations, std::string lastScene,
                   std::vector<float> lastPosition, bool lastFlipped)
    : Flags(std::move(flags)),
      Locations(std::move(locations)),
      LastScene(std::move(lastScene)),
      LastPosition(std::move(lastPosition)),
      LastFlipped(lastFlipped) {
  SaveVals();
}

void SaveFile::SaveVals() {
  JsonListWrapper<std::string> names;
  JsonListWrapper<int> values;
  for (const auto& [name, value] : Flags) {
    names.list.push_back(name);
    values.list.push_back(value);
  }
  flag_keys = names.ToJson(true);
  flag_vals = values.ToJson(true);
  engine::Log::Debug("////// SaveFile, JSONs saved, flag_keys: " + flag_keys);
  engine::Log::Debug("////// SaveFile, JSONs saved, flag_vals: " + flag_vals);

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
  Flags.Clear();
  Locations.Clear();
  // A list the text did not hold at all reads as empty.
  auto names = [](const std::string& s) {
    return s.empty() ? JsonListWrapper<std::string>{} : JsonListWrapper<std::string>::FromJson(s);
  };
  auto values = [](const std::string& s) {
    return s.empty() ? JsonListWrapper<int>{} : JsonListWrapper<int>::FromJson(s);
  };
  FillTable(names(flag_keys).list, values(flag_vals).list, Flags, "flag_keys/flag_vals");
  auto locationValues = values(location_vals);
  FillTable(names(location_keys).list, locationValues.list, Locations,
            "location_keys/location_vals");
  engine::Log::Debug("////// SaveFile, Dictionaries Populated, tempVals: " +
                     ListText(locationValues.list));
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

SaveFile SaveFile::FromJson(std::string_view text) {
  Json j = ParseOrThrow(text, "the save file");
  if (!j.is_object())
    throw SaveLoadError(std::string("the save file holds ") + j.type_name() + ", not an object");
  SaveFile out;
  auto readString = [&](const char* key, std::string& field) -> bool {
    auto it = j.find(key);
    if (it == j.end()) return false;
    // An empty list member written by hand as "" is a damaged file, not an empty list.
    if (!it->is_string())
      throw SaveLoadError(std::string("\"") + key + "\" is " + it->type_name() + ", not a string");
    field = it->get<std::string>();
    if (field.empty() && std::string_view(key) != "LastScene")
      throw SaveLoadError(std::string("\"") + key + "\" is an empty string");
    return true;
  };
  readString("flag_keys", out.flag_keys);
  readString("flag_vals", out.flag_vals);
  readString("location_keys", out.location_keys);
  readString("location_vals", out.location_vals);
  out.hasLastScene = readString("LastScene", out.LastScene);

  if (auto it = j.find("LastPosition"); it != j.end()) {
    if (!it->is_array())
      throw SaveLoadError(std::string("\"LastPosition\" is ") + it->type_name() + ", not an array");
    if (it->size() < 2) throw SaveLoadError("\"LastPosition\" has fewer than two entries");
    for (const Json& e : *it) {
      float f = 0;
      if (!jsontext::AsFloat(e, &f))
        throw SaveLoadError("\"LastPosition\" holds something that is not a finite number");
      out.LastPosition.push_back(f);
    }
    out.hasLastPosition = true;
  }
  if (auto it = j.find("LastFlipped"); it != j.end()) {
    if (!it->is_boolean())
      throw SaveLoadError(std::string("\"LastFlipped\" is ") + it->type_name() + ", not a boolean");
    out.LastFlipped = it->get<bool>();
    out.hasLastFlipped = true;
  }
  return out;
}

std::string SaveFile::ToString() const {
  std::string pos;
  for (std::size_t i = 0; i < LastPosition.size(); ++i) {
    if (i) pos += ", ";
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, LastPosition[i]);
    pos.append(buf, r.ptr);
  }
  return "SaveFile{Flags: " + Flags.ToString() + ", Locations: " + Locations.ToString() +
         ", LastScene: " + LastScene + ", LastPosition: [" + pos + "], LastFlipped: " +
         (LastFlipped ? "true" : "false") + "}";
}

}  // namespace fennow::GameManagement::SaveSystem
