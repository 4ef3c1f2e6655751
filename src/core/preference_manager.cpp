#include "src/core/preference_manager.h"

#include <array>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "src/core/copy_aside.h"
#include "src/core/global_flags.h"
#include "src/core/json_text.h"

namespace fennow::UI {

using Json = nlohmann::ordered_json;
using engine::Files;
using engine::Log;

namespace {

constexpr std::array<std::string_view, 8> kLanguages = {"en",   "jp", "sch", "es",
                                                        "bpor", "fr", "ger", "rus"};

[[noreturn]] void WrongType(const char* member, const Json& v, const char* want) {
  throw PreferencesError(std::string("\"") + member + "\" is " + v.type_name() + ", not " + want);
}

}  // namespace

bool PreferenceManager::IsKnownLanguage(std::string_view code) {
  for (auto l : kLanguages)
    if (l == code) return true;
  return false;
}

std::string PreferenceManager::FilePath() {
  return Files::Join(Files::DataDir(), GameManagement::GlobalFlags::PREF_FILE_NAME);
}

std::string PreferenceManager::UnreadableCopyPath() { return FilePath() + ".unreadable"; }

std::string PreferenceManager::ToJsonText(const Preferences& p) {
  Json j = Json::object();
  j["Language"] = p.Language;
  j["ShowTextAnimations"] = p.ShowTextAnimations;
  j["MovementSensitivity"] = jsontext::FloatNumber(p.MovementSensitivity);
  j["AmbientVolume"] = jsontext::FloatNumber(p.AmbientVolume);
  j["MusicVolume"] = jsontext::FloatNumber(p.MusicVolume);
  j["ResolutionWidth"] = p.ResolutionWidth;
  j["ResolutionHeight"] = p.ResolutionHeight;
  j["Fullscreen"] = p.Fullscreen;
  j["IncreaseGameTextSize"] = p.IncreaseGameTextSize;
  return jsontext::Pretty(j);
}

Preferences PreferenceManager::ParsePreferences(std::string_view text) {
  Json j;
  try {
    j = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    throw PreferencesError(std::string("not valid JSON: ") + e.what());
  }
  if (!j.is_object())
    throw PreferencesError(std::string("holds ") + j.type_name() + ", not an object");

  Preferences p;
  p.ResetToDefaults();
  auto boolean = [&](const char* key, bool& field) {
    if (auto it = j.find(key); it != j.end()) {
      if (!it->is_boolean()) WrongType(key, *it, "a boolean");
      field = it->get<bool>();
    }
  };
  auto number = [&](const char* key, float& field) {
    if (auto it = j.find(key); it != j.end())
      if (!jsontext::AsFloat(*it, &field)) WrongType(key, *it, "a finite number");
  };
  auto whole = [&](const char* key, int& field) {
    if (auto it = j.find(key); it != j.end())
      if (!jsontext::AsInt32(*it, &field)) WrongType(key, *it, "a 32-bit whole number");
  };
  if (auto it = j.find("Language"); it != j.end()) {
    if (!it->is_string()) WrongType("Language", *it, "a string");
    p.Language = it->get<std::string>();
    if (!IsKnownLanguage(p.Language)) {
      Log::Warning("[PreferenceManager] Unknown language '" + p.Language.substr(0, 32) +
                   "' in preferences, using \"sch\".");
      p.Language = "sch";
    }
  }
  boolean("ShowTextAnimations", p.ShowTextAnimations);
  number("MovementSensitivity", p.MovementSensitivity);
  number("AmbientVolume", p.AmbientVolume);
  number("MusicVolume", p.MusicVolume);
  whole("ResolutionWidth", p.ResolutionWidth);
  whole("ResolutionHeight", p.ResolutionHeight);
  boolean("Fullscreen", p.Fullscreen);
  boolean("IncreaseGameTextSize", p.IncreaseGameTextSize);
  return p;
}

Preferences PreferenceManager::LoadPreferences() {
  const std::string path = FilePath();
  if (Files::Exists(path)) {
    std::optional<std::string> text = Files::ReadText(path, kMaxFileBytes);
    if (!text)
      throw PreferencesError("[PreferenceManager] Cannot read " + path +
                             " (unreadable or larger than " + std::to_string(kMaxFileBytes) +
                             " bytes)");
    Preferences p;
    try {
      p = ParsePreferences(*text);
    } catch (const PreferencesError& e) {
      throw PreferencesError("[PreferenceManager] " + path + ": " + e.what());
    }
    Log::Info("You're in LoadPreferences, Checking saved language ///////// Language is: " +
              p.Language);
    return p;
  }
  Log::Warning("[PreferenceManager] Did not find any saved preferences, creating new file...");
  Preferences p;
  SavePreferences(p);
  return p;
}

void PreferenceManager::SavePreferences(const Preferences& preferences) {
  const std::string path = FilePath();
  // Never replace a damaged file silently: keep a copy of it first.
  if (Files::Exists(path)) {
    bool readable = false;
    if (auto old = Files::ReadText(path, kMaxFileBytes)) {
      try {
        ParsePreferences(*old);
        readable = true;
      } catch (const PreferencesError&) {
      }
    }
    if (!readable) {
      std::string copy = GameManagement::CopyAside(path);
      if (copy.empty())
        throw PreferencesError("[PreferenceManager] " + path +
                               " is unreadable and could not be copied aside; not overwriting it");
      Log::Warning("[PreferenceManager] Kept the unreadable preferences file as " + copy + ".");
    }
  }
  std::string error;
  const std::string text = ToJsonText(preferences);
  bool ok = Files::WriteAtomic(path, text, true, &error);
  Log::Info("You're in SavePreferences, Checking saved language ///////// Language is: " +
            preferences.Language);
  if (!ok) {
    Log::Error("[PreferenceManager] Could not save preferences: " + error);
    throw PreferencesError("[PreferenceManager] Could not save preferences: " + error);
  }
}

void PreferenceManager::SetLanguage(const std::string& language) {
  Preferences p = LoadPreferences();
  p.Language = language;
  Log::Info("You're in SetLanguage, Checking saved language ///////// Language is: " + language);
  SavePreferences(p);
}

}  // namespace fennow::UI
