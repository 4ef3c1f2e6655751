#pragma once
// The loaders' entry points as the fuzzers drive them. Each takes arbitrary bytes, must never
// crash, hang or leak, and checks that whatever it accepts writes back and reads back the same.
// The fuzz targets and the corpus test in the normal test run share these.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/core/preference_manager.h"
#include "src/core/save_file.h"
#include "src/core/save_errors.h"
#include "src/core/save_manager.h"
#include "src/dialogue/dialogue_loader.h"

namespace fennow::fuzz {

// What a loader made of the input.
enum class Outcome { Accepted, Rejected };

[[noreturn]] inline void RoundTripBroke(const char* what) {
  std::fprintf(stderr, "round trip broke: %s\n", what);
  std::abort();
}

inline Outcome FeedSave(std::string_view text) {
  using namespace GameManagement::SaveSystem;
  SaveFile loaded;
  try {
    loaded = SaveFile::FromJson(text);
    loaded.LoadVals();
  } catch (const SaveLoadError&) {
    return Outcome::Rejected;
  }
  // Merge into a small schema, as LoadGame does.
  FlagTable schema{{"hasBook", 0}, {"honey", 0}};
  SaveManager::LoadFlags(loaded.Flags, schema);

  std::vector<float> position = loaded.hasLastPosition ? loaded.LastPosition : std::vector<float>{0.0f, 0.0f};
  SaveFile again(loaded.Flags, loaded.Locations, loaded.LastScene, position, loaded.LastFlipped);
  SaveFile back;
  try {
    back = SaveFile::FromJson(again.ToJson());
    back.LoadVals();
  } catch (const SaveLoadError& e) {
    RoundTripBroke(e.what());
  }
  if (!(back.Flags == loaded.Flags) || !(back.Locations == loaded.Locations)) RoundTripBroke("save tables");
  if (back.LastScene != loaded.LastScene || back.LastPosition != position || back.LastFlipped != loaded.LastFlipped)
    RoundTripBroke("save scene and position");
  return Outcome::Accepted;
}

inline Outcome FeedPreferences(std::string_view text) {
  using UI::PreferenceManager;
  UI::Preferences p;
  try {
    p = PreferenceManager::ParsePreferences(text);
  } catch (const UI::PreferencesError&) {
    return Outcome::Rejected;
  }
  try {
    if (!(PreferenceManager::ParsePreferences(PreferenceManager::ToJsonText(p)) == p)) RoundTripBroke("preferences");
  } catch (const UI::PreferencesError& e) {
    RoundTripBroke(e.what());
  }
  return Outcome::Accepted;
}

inline Outcome FeedDialogue(std::string_view text) {
  using namespace Dialogue;
  DialogueWrapper w;
  try {
    std::string warnings;
    w = DialogueLoader::Parse(text, &warnings);
  } catch (const std::exception&) {
    return Outcome::Rejected;
  }
  for (const auto& d : w.dialogues) {
    auto sentences = w.GetDialogueByID(d.id);
    for (const Sentence& s : sentences)
      if (!s.parameters.empty()) s.GetParameterValue("value");
  }
  return Outcome::Accepted;
}

}  // namespace fennow::fuzz
