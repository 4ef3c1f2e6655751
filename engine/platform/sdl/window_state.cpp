#include "engine/platform/sdl/window_state.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {

std::optional<WindowState> WindowState::Parse(const std::string& text, std::string* why) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *why = "not a JSON object";
    return std::nullopt;
  }
  WindowState s;
  for (auto [key, slot] : {std::pair{"width", &s.width}, std::pair{"height", &s.height}}) {
    auto it = j.find(key);
    if (it == j.end()) continue;
    if (!it->is_number_integer()) {
      *why = std::string("'") + key + "' is not a whole number";
      return std::nullopt;
    }
    const long long v = it->get<long long>();
    const int min = slot == &s.width ? kMinWidth : kMinHeight;
    if (v < min || v > kMaxSide) {
      *why = std::string("'") + key + "' of " + std::to_string(v) + " is not a window size";
      return std::nullopt;
    }
    *slot = static_cast<int>(v);
  }
  for (auto [key, slot] : {std::pair{"maximized", &s.maximized}, std::pair{"fullscreen", &s.fullscreen}}) {
    auto it = j.find(key);
    if (it == j.end()) continue;
    if (!it->is_boolean()) {
      *why = std::string("'") + key + "' is not true or false";
      return std::nullopt;
    }
    *slot = it->get<bool>();
  }
  return s;
}

std::optional<WindowState> WindowState::Load(const std::string& path) {
  if (!Files::Exists(path)) return std::nullopt;
  std::string why = "cannot be read";
  std::optional<std::string> text = Files::ReadText(path, 64 * 1024);
  std::optional<WindowState> state = text ? Parse(*text, &why) : std::nullopt;
  if (!state) Log::Warning("[Platform] the window file " + path + " " + (text ? "is unusable: " : "") + why +
                           "; the window opens at its default size");
  return state;
}

std::string WindowState::ToJson() const {
  nlohmann::ordered_json j = {{"width", width}, {"height", height}, {"maximized", maximized}, {"fullscreen", fullscreen}};
  return j.dump(2) + "\n";
}

bool WindowState::Save(const std::string& path, std::string* error) const {
  return Files::WriteAtomic(path, ToJson(), false, error);
}

}  // namespace engine
