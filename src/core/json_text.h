#pragma once
// JSON helpers shared by the game's file formats. Include from .cpp files only.

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace fennow::jsontext {

// The shortest decimal that reads back as the same 32-bit float, as a JSON number, so 0.35f is
// written "0.35" rather than "0.3499999940395203" and 0 is written "0.0".
inline nlohmann::ordered_json FloatNumber(float value) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  double shortest = std::strtod(std::string(buf, res.ptr).c_str(), nullptr);
  return nlohmann::ordered_json(shortest);
}

// Pretty text with four-space indentation; invalid UTF-8 is replaced, never thrown on.
inline std::string Pretty(const nlohmann::ordered_json& j) {
  return j.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
inline std::string Compact(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

inline const char* TypeName(const nlohmann::ordered_json& j) { return j.type_name(); }

// A JSON number that is a whole number within the 32-bit signed range.
inline bool AsInt32(const nlohmann::ordered_json& j, int* out) {
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      auto v = j.get<std::uint64_t>();
      if (v > 2147483647ull) return false;
      *out = static_cast<int>(v);
      return true;
    }
    auto v = j.get<std::int64_t>();
    if (v < -2147483648ll || v > 2147483647ll) return false;
    *out = static_cast<int>(v);
    return true;
  }
  return false;
}

// A JSON number that fits a finite 32-bit float.
inline bool AsFloat(const nlohmann::ordered_json& j, float* out) {
  if (!j.is_number()) return false;
  double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > 3.4028234663852886e38) return false;
  *out = static_cast<float>(d);
  return true;
}

}  // namespace fennow::jsontext
