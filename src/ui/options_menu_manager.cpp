/*
 * Moves the player's preferences between the stored file, a working copy and the window's
 * controls. Show loads the record into tempPreferences, fills the controls from it and notes what
 * the sliders then report. ApplyOptions reads the controls back into that same copy, switches the
 * language and saves. The copy carries the fields that no control answers for through a save, so a
 * successful load in Show has to come before ApplyOptions if they are to keep their stored values.
 */
#include "src/ui/options_menu_manager.h"

#include <exception>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/text/text_label.h"
#include "engine/ui/slider.h"
#include "src/core/global_flags.h"
#include "src/core/preference_manager.h"
#include "src/ui/localizable_text_sync.h"
#include "src/ui/main_menu_handler.h"
#include "src/ui/modal_check_box_component.h"
#include "src/ui/modal_horizontal_list_component.h"
#include "src/ui/modal_slider_component.h"

namespace fennow::UI {

using GameManagement::GlobalFlags;

// Fills both maps from one table, so they stay exact inverses of each other as long as no code and
// no name appears twice. The names have to match the option texts of the language list letter for
// letter, because ApplyOptions looks them up by that text.
OptionsMenuManager::OptionsMenuManager() {
  const std::pair<const char*, const char*> table[] = {{"en", "English"},  {"sch", "简体中文"},   {"es", "Español"},
                                                       {"ger", "Deutsch"}, {"bpor", "Português"}, {"fr", "Français"},
                                                       {"rus", "Русский"}, {"jp", "日本"}};
  for (auto [code, option] : table) {
    languageCodeToOptions[code] = option;
    optionsToLanguageCode[option] = code;
  }
}

// The music slider is heard while it moves.
void OptionsMenuManager::Start() {
  if (ModalSliderComponent* row = musicVolume.Get())
    if (engine::Slider* s = row->FindSlider()) s->onValueChanged.Subscribe([this](float v) { ChangeMusicVolume(v); });
}

void OptionsMenuManager::Show() {
  ModalComponentBase::Show();
  if (!engine::Files::Exists(PreferenceManager::FilePath())) return;  // the scene's own values stay
  // Loaded into a local first, so a read that throws leaves tempPreferences, the controls and
  // shown_ as they were.
  Preferences prefs;
  try {
    prefs = PreferenceManager::LoadPreferences();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[OptionsMenuManager] Preferences not read: ") + e.what());
    return;
  }
  // What is stored stays as it is unless the player changes it: the record is kept whole (screen
  // mode included), and a control left where it was shown writes back the stored value itself.
  tempPreferences = prefs;
  shownFromFile = true;
  if (ModalHorizontalListComponent* list = language.Get()) {
    // The list is selected by display name, so the stored code goes through the map first: "ger"
    // selects "Deutsch".
    auto it = languageCodeToOptions.find(prefs.Language);
    if (it != languageCodeToOptions.end()) list->SetSelectedOption(it->second);
    else list->currentOption = 0;
  }
  if (ModalCheckBoxComponent* box = showTextAnimations.Get()) box->SetCheckboxValue(prefs.ShowTextAnimations);
  if (ModalSliderComponent* s = ambientVolume.Get()) s->SetSliderValue(prefs.AmbientVolume);
  if (ModalSliderComponent* s = musicVolume.Get()) s->SetSliderValue(prefs.MusicVolume);
  if (ModalCheckBoxComponent* box = increaseTextSize.Get()) box->SetCheckboxValue(prefs.IncreaseGameTextSize);
  // The slider runs the other way from the stored dead zone.
  if (ModalSliderComponent* s = movementSensitivity.Get()) s->SetSliderValue(1.0f - prefs.MovementSensitivity);
  // Taken after the sliders are set, and read back from them instead of from prefs, so that
  // Written compares two readings made the same way. The order of the values has to follow the
  // members of Shown: ambient, music, sensitivity.
  shown_ = {SliderOf(ambientVolume), SliderOf(musicVolume), SliderOf(movementSensitivity)};
}

// A missing row gives -1, the same value Shown starts with. ApplyOptions tests each row before it
// calls Written, which keeps this marker out of the saved record.
float OptionsMenuManager::SliderOf(const engine::Ref<ModalSliderComponent>& row) {
  ModalSliderComponent* s = row.Get();
  return s ? s->SliderValue() : -1.0f;
}

// The slider's value, or the stored one while the slider still shows what was loaded (a
// sensitivity of 0.35 shows as 0.65, and 1 - 0.65 in floats is not quite 0.35 again).
float OptionsMenuManager::Written(const engine::Ref<ModalSliderComponent>& row, float shown, float stored,
                                  bool inverted) const {
  const float now = SliderOf(row);
  if (shownFromFile && now == shown) return stored;
  // A moved sensitivity slider is turned back here, the reverse of what Show did: at 0.75 it is
  // written as 0.25. The two volumes pass through unchanged.
  return inverted ? 1.0f - now : now;
}

// Overwrites just the fields whose control is present and saves once at the end. The resolution
// and fullscreen controls are not copied into the record here.
void OptionsMenuManager::ApplyOptions() {
  // Starts from the code already held, so a missing list or an option text outside the table
  // leaves the language as it is.
  std::string code = tempPreferences.Language;
  if (ModalHorizontalListComponent* list = language.Get()) {
    auto it = optionsToLanguageCode.find(list->GetSelectedOption());
    if (it != optionsToLanguageCode.end()) code = it->second;
    else
      engine::Log::Warning("[OptionsMenuManager] Unknown language option '" + list->GetSelectedOption() +
                           "'; keeping " + code);
  }
  if (LocalizableTextSync* sync = LocalizableTextSync::Instance()) sync->SetNewLanguage(code);
  tempPreferences.Language = code;
  if (ModalCheckBoxComponent* box = showTextAnimations.Get()) tempPreferences.ShowTextAnimations = box->CheckboxValue();
  if (ambientVolume)
    tempPreferences.AmbientVolume = Written(ambientVolume, shown_.ambient, tempPreferences.AmbientVolume, false);
  if (musicVolume) tempPreferences.MusicVolume = Written(musicVolume, shown_.music, tempPreferences.MusicVolume, false);
  if (movementSensitivity)
    tempPreferences.MovementSensitivity =
        Written(movementSensitivity, shown_.sensitivity, tempPreferences.MovementSensitivity, true);
  if (ModalCheckBoxComponent* box = increaseTextSize.Get()) tempPreferences.IncreaseGameTextSize = box->CheckboxValue();
  Save();
  // The screen mode never changes on this build, so the menu gets its focus back at once.
  if (!ResolutionChanged())
    if (MainMenu::MainMenuHandler* menu = mainMenuHandler.Get()) menu->SetFocus();
}

// A failed write is logged and goes no further, so ApplyOptions still carries on to the focus step
// after it.
void OptionsMenuManager::Save() {
  try {
    PreferenceManager::SavePreferences(tempPreferences);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[OptionsMenuManager] Preferences not saved: ") + e.what());
  }
}

// Compares texts, not numbers: on a 1920 by 1080 screen the option "1920x1080" counts as
// unchanged, while "1920 x 1080" with spaces would count as changed. A missing list counts as
// unchanged.
bool OptionsMenuManager::ResolutionChanged() const {
  if (GlobalFlags::IS_MOBILE() || GlobalFlags::IS_ON_CONSOLE()) return false;
  engine::DisplaySize now = engine::Device::ScreenSize();
  ModalHorizontalListComponent* list = resolution.Get();
  return list && list->GetSelectedOption() != std::to_string(now.width) + "x" + std::to_string(now.height);
}

// Changes just the audio source. The record takes the slider's value later, in ApplyOptions.
void OptionsMenuManager::ChangeMusicVolume(float value) {
  if (engine::AudioSource* music = musicSource.Get()) music->volume = value;
}

void OptionsMenuManager::SaveResolution() {
  hasSelectedRollbackOption = true;
  if (engine::TextLabel* t = keepResolutionText.Get()) t->text = baseResolutionText;
  // The size comes from the device and not from the resolution list, so the record gets the mode
  // that is really on screen.
  engine::DisplaySize now = engine::Device::ScreenSize();
  tempPreferences.ResolutionWidth = now.width;
  tempPreferences.ResolutionHeight = now.height;
  Save();
}

void OptionsMenuManager::RollbackResolution() {
  hasSelectedRollbackOption = true;
  if (engine::TextLabel* t = keepResolutionText.Get()) t->text = baseResolutionText;
  tempPreferences.ResolutionWidth = previousResolution.width;
  tempPreferences.ResolutionHeight = previousResolution.height;
  tempPreferences.Fullscreen = previousFullscreen;
  Save();
}

// Keeps the prompt's text as it is now. SaveResolution and RollbackResolution both put it back, so
// this has to run before either, or they would blank the label.
void OptionsMenuManager::changeResolutionRollbackCountdown() {
  if (engine::TextLabel* t = keepResolutionText.Get()) baseResolutionText = t->text;
}

}  // namespace fennow::UI
