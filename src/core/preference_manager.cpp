/*
 * Loads, checks and stores the player's options as a small JSON file. Loading goes through
 * ParsePreferences to Read, which starts from the defaults, overlays the members found and throws
 * if the reader gathered errors. Saving runs the same Read over the file already on disk, without
 * warnings, to decide whether that file must be copied aside before it is replaced. No options are
 * cached here, so each load reads the disk again and SetLanguage is a full load, change and save.
 */
#include "src/core/preference_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "src/core/copy_aside.h"
#include "src/core/global_flags.h"
#include "src/core/json_text.h"

namespace fennow::UI {

using Json = nlohmann::ordered_json;
using engine::Files;
using engine::Log;

namespace {

// Codes are compared exactly, case included. A code missing from this list is turned into "sch"
// when the file is read, so a new language needs its entry here.
constexpr std::array<std::string_view, 8> kLanguages = {"en", "jp", "sch", "es", "bpor", "fr", "ger", "rus"};

// Numbers beyond a double's range are read as infinities and settled like any value out of range.
constexpr engine::JsonLimits kLimits{PreferenceManager::kMaxFileBytes, 8, false};

// The valid range of each number. The dead zone must leave the stick some travel: at 1 or above
// no deflection would move the hero.
constexpr float kMaxSensitivity = 0.9f;
constexpr int kMaxResolution = 16384;

// A value out of its range is not damage: it loads as the nearest valid value, with a warning.
template <typename T>
T Settle(const engine::JsonValue& v, double d, T lo, T hi, bool warn) {
  // Compared at the field's own precision, so 0.9 in the file is 0.9f and in range.
  if (std::is_floating_point_v<T> && std::fabs(d) <= std::numeric_limits<float>::max()) d = static_cast<float>(d);
  // NaN has no nearest value and becomes the lower bound. A volume of 1.5 becomes 1, one of -3
  // becomes 0, and a resolution of 20000 becomes 16384. NaN compares unequal to everything, so it
  // gets the warning as well.
  const double clamped = std::isnan(d) ? lo : std::clamp(d, static_cast<double>(lo), static_cast<double>(hi));
  if (clamped != d && warn) {
    std::ostringstream text;
    text << "out of range " << lo << " to " << hi << "; using " << clamped;
    Log::Warning("[PreferenceManager] " + v.Describe(text.str()));
  }
  return static_cast<T>(clamped);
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
  // The ordered object writes members in the order they are set here. The keys must match those in
  // Read, or a saved option would come back as its default.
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

Preferences PreferenceManager::ParsePreferences(std::string_view text, const std::string& file) {
  return Read(text, file, true);
}

Preferences PreferenceManager::Read(std::string_view text, const std::string& file, bool warn) {
  engine::JsonReader in(file);
  Preferences p;
  p.ResetToDefaults();
  // After a failed parse root is an empty value, the members below are not present, and the check
  // at the end throws.
  const engine::JsonValue root = in.Parse(text, kLimits) ? in.RootObject() : engine::JsonValue();
  auto boolean = [&](const char* key, bool& field) {
    if (const engine::JsonValue v = root.Member(key); v.IsPresent()) v.ReadBool(&field);
  };
  auto number = [&](const char* key, float& field, float lo, float hi) {
    double d = 0;
    if (const engine::JsonValue v = root.Member(key); v.IsPresent() && v.ReadDouble(&d))
      field = Settle(v, d, lo, hi, warn);
  };
  auto whole = [&](const char* key, int& field, int lo, int hi) {
    const engine::JsonValue v = root.Member(key);
    if (!v.IsPresent()) return;
    // A value such as 1920.5 is a type error and fails the whole file; it is not rounded. Only
    // whole numbers outside the range are settled.
    if (!v.IsInteger()) return v.TypeError("a whole number");
    field = Settle(v, v.GetNumber(), lo, hi, warn);
  };
  if (const engine::JsonValue v = root.Member("Language"); v.IsPresent() && v.ReadString(&p.Language)) {
    // The warning is optional but the replacement below is not, so both kinds of read return the
    // same record. The quoted code is cut to 32 characters to keep the log line short.
    if (!IsKnownLanguage(p.Language) && warn) {
      Log::Warning("[PreferenceManager] Unknown language '" + p.Language.substr(0, 32) +
                   "' in preferences, using \"sch\".");
    }
    if (!IsKnownLanguage(p.Language)) p.Language = "sch";
  }
  boolean("ShowTextAnimations", p.ShowTextAnimations);
  number("MovementSensitivity", p.MovementSensitivity, 0.0f, kMaxSensitivity);
  number("AmbientVolume", p.AmbientVolume, 0.0f, 1.0f);
  number("MusicVolume", p.MusicVolume, 0.0f, 1.0f);
  whole("ResolutionWidth", p.ResolutionWidth, 0, kMaxResolution);
  whole("ResolutionHeight", p.ResolutionHeight, 0, kMaxResolution);
  boolean("Fullscreen", p.Fullscreen);
  boolean("IncreaseGameTextSize", p.IncreaseGameTextSize);
  // Checked once at the end, so one bad member does not stop the others from being read. The
  // half-filled record is dropped.
  if (in.HasErrors()) throw PreferencesError(in.Summary());
  return p;
}

Preferences PreferenceManager::LoadPreferences() {
  const std::string path = FilePath();
  if (Files::Exists(path)) {
    std::optional<std::string> text = Files::ReadText(path, kMaxFileBytes);
    // A file over the size limit ends here too. Throwing, instead of falling back to defaults,
    // keeps a later save from wiping options that might still be recovered.
    if (!text)
      throw PreferencesError("[PreferenceManager] Cannot read " + path + " (unreadable or larger than " +
                             std::to_string(kMaxFileBytes) + " bytes)");
    Preferences p;
    try {
      p = ParsePreferences(*text, path);
    } catch (const PreferencesError& e) {
      throw PreferencesError(std::string("[PreferenceManager] ") + e.what());
    }
    Log::Info("You're in LoadPreferences, Checking saved language ///////// Language is: " + p.Language);
    return p;
  }
  Log::Warning("[PreferenceManager] Did not find any saved preferences, creating new file...");
  Preferences p;
  // The first run writes the file at once, so a failed write makes this load throw as well.
  SavePreferences(p);
  return p;
}

void PreferenceManager::SavePreferences(const Preferences& preferences) {
  const std::string path = FilePath();
  // Never replace a damaged file silently: keep a copy of it first.
  if (Files::Exists(path)) {
    // Stays false when the file cannot be read, is too large or does not parse; each of these
    // leads to the copy below. Values merely out of range count as readable.
    bool readable = false;
    if (auto old = Files::ReadText(path, kMaxFileBytes)) {
      try {
        Read(*old, path, false);  // its warnings were given when it was loaded
        readable = true;
      } catch (const PreferencesError&) {
      }
    }
    if (!readable) {
      std::string copy = GameManagement::CopyAside(path);
      // An empty name means that no copy was made. The save stops before the write, so the only
      // copy of the player's file survives.
      if (copy.empty())
        throw PreferencesError("[PreferenceManager] " + path +
                               " is unreadable and could not be copied aside; not overwriting it");
      Log::Warning("[PreferenceManager] Kept the unreadable preferences file as " + copy + ".");
    }
  }
  std::string error;
  const std::string text = ToJsonText(preferences);
  bool ok = Files::WriteAtomic(path, text, true, &error);
  Log::Info("You're in SavePreferences, Checking saved language ///////// Language is: " + preferences.Language);
  if (!ok) {
    Log::Error("[PreferenceManager] Could not save preferences: " + error);
    throw PreferencesError("[PreferenceManager] Could not save preferences: " + error);
  }
}

void PreferenceManager::SetLanguage(const std::string& language) {
  // Loading the whole record first keeps the other options. If the file is damaged this throws and
  // nothing is written. The code is stored as given; one not in the list reads back as "sch".
  Preferences p = LoadPreferences();
  p.Language = language;
  Log::Info("You're in SetLanguage, Checking saved language ///////// Language is: " + language);
  SavePreferences(p);
}

}  // namespace fennow::UI
