/*
 * Turns the window's size and state into a small JSON text and back. Load reads the file and gives
 * the text to Parse, which gathers the errors of all members; a single one rejects the whole
 * state, so a caller gets a complete WindowState or nullopt.
 */
#include "engine/platform/sdl/window_state.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace engine {

std::optional<WindowState> WindowState::Parse(const std::string& text, std::string* why) {
  JsonReader in;
  const JsonValue j = in.Parse(text, JsonLimits{64 * 1024, 4}) ? in.RootObject() : JsonValue();
  WindowState s;
  for (auto [key, slot] : {std::pair{"width", &s.width}, std::pair{"height", &s.height}}) {
    const JsonValue v = j.Member(key);
    // A missing member is no error and keeps the struct's default.
    if (!v.IsPresent()) continue;
    // The lower limit depends on the side: 200 is refused as a width (minimum 320) but accepted as
    // a height (minimum 180).
    const int min = slot == &s.width ? kMinWidth : kMinHeight;
    if (!v.IsInteger()) v.Error("expected a whole number, got " + std::string(v.KindName()));
    else if (v.GetInt() < min || v.GetInt() > kMaxSide) v.Error(std::to_string(v.GetInt()) + " is not a window size");
    else *slot = static_cast<int>(v.GetInt());
  }
  for (auto [key, slot] : {std::pair{"maximized", &s.maximized}, std::pair{"fullscreen", &s.fullscreen}})
    if (const JsonValue v = j.Member(key); v.IsPresent()) v.ReadBool(slot);
  if (in.HasErrors()) {
    *why = in.Summary();
    return std::nullopt;
  }
  return s;
}

std::optional<WindowState> WindowState::Load(const std::string& path) {
  if (!Files::Exists(path)) return std::nullopt;
  // This reason stands when the text cannot be read; Parse overwrites it when the contents are at
  // fault.
  std::string why = "cannot be read";
  std::optional<std::string> text = Files::ReadText(path, 64 * 1024);
  std::optional<WindowState> state = text ? Parse(*text, &why) : std::nullopt;
  if (!state)
    Log::Warning("[Platform] the window file " + path + " " + (text ? "is unusable: " : "") + why +
                 "; the window opens at its default size");
  return state;
}

std::string WindowState::ToJson() const {
  nlohmann::ordered_json j = {
      {"width", width}, {"height", height}, {"maximized", maximized}, {"fullscreen", fullscreen}};
  return j.dump(2) + "\n";
}

bool WindowState::Save(const std::string& path, std::string* error) const {
  return Files::WriteAtomic(path, ToJson(), false, error);
}

}  // namespace engine
