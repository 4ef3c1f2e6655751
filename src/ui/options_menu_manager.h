#pragma once
// OptionsMenuManager: the options window's own row. When the window opens it fills the controls
// from "fennow.pref"; applying writes them back and switches the localised labels to the chosen
// language. (This mobile build never changes the screen mode.)

#include <map>
#include <string>

#include "engine/object/handle.h"
#include "src/core/preferences.h"
#include "src/ui/modal_component_base.h"

namespace engine {
class AudioSource;
class TextLabel;
}  // namespace engine

namespace fennow::MainMenu {
class MainMenuHandler;
}

namespace fennow::UI {

class PopUpPrompt;
class ModalHorizontalListComponent;
class ModalCheckBoxComponent;
class ModalSliderComponent;

class OptionsMenuManager : public ModalComponentBase {
 public:
  struct Resolution {
    int width = 0;
    int height = 0;
  };

  engine::Ref<MainMenu::MainMenuHandler> mainMenuHandler;
  engine::Ref<engine::AudioSource> musicSource;
  engine::Ref<PopUpPrompt> keepResolutionPrompt;
  engine::Ref<engine::TextLabel> keepResolutionText;
  engine::Ref<ModalHorizontalListComponent> language, resolution;
  engine::Ref<ModalCheckBoxComponent> showTextAnimations, fullscreen, increaseTextSize;
  engine::Ref<ModalSliderComponent> movementSensitivity, ambientVolume, musicVolume;
  Resolution previousResolution;
  bool previousFullscreen = false;
  Preferences tempPreferences;
  int rollbackTimerDuration = 15;
  int rollbackTimer = 0;
  bool hasSelectedRollbackOption = false;
  std::string baseResolutionText;
  std::map<std::string, std::string> languageCodeToOptions, optionsToLanguageCode;

  OptionsMenuManager();

  void Show() override;
  void ApplyOptions();
  void ChangeMusicVolume(float value);
  void SaveResolution();
  void RollbackResolution();
  void changeResolutionRollbackCountdown();

  void Start() override;

 private:
  bool ResolutionChanged() const;
  void Save();
  static float SliderOf(const engine::Ref<ModalSliderComponent>& row);
  float Written(const engine::Ref<ModalSliderComponent>& row, float shown, float stored, bool inverted) const;
  // The slider values shown when the window last filled its controls from the file.
  struct Shown {
    float ambient = -1, music = -1, sensitivity = -1;
  } shown_;
  bool shownFromFile = false;
};

}  // namespace fennow::UI
