#pragma once
// MainMenuHandler: the main menu. Fades in from white, shows the item set that fits the save
// file and the platform, and starts a new game (with its hints, or a confirmation before the
// save is deleted), continues from the save file, opens the options window or quits.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "src/ui/main_menu_action.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
class InputPlayer;
class Routine;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace fennow::UI {
class PopUpPrompt;
class ModalWindowBase;
}  // namespace fennow::UI

namespace fennow::MainMenu {

class MainMenuItem;

class MainMenuHandler : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> musicSource;
  engine::Ref<UI::PopUpPrompt> newGamePrompt, newGameHintPrompt, newGameHint2Prompt;
  engine::Ref<engine::CanvasGroup> whiteFade;
  float fadeDuration = 1.0f;
  engine::Ease fadeTween = engine::Ease::InOutSine;
  engine::Ref<engine::TextLabel> pressAnyButton;
  float pauseBeforeAnyButton = 1.0f;
  float anyButtonTweenDuration = 1.0f;
  engine::Ref<engine::SpriteRenderer> logo;
  engine::Ref<engine::GameObject> newsletterTab;
  engine::Vec3 newsletterHiddenPosition{};
  std::vector<engine::Ref<MainMenuItem>> noSaveGameMenu, noSaveGameMenuConsole, noSaveGameMenuMobile;
  std::vector<engine::Ref<MainMenuItem>> existingSaveMenu, existingMenuConsole, existingSaveMobile;
  float logoFadeInDuration = 1.0f;
  float menuItemFadeDuration = 0.5f;
  engine::Ease menuItemEase = engine::Ease::OutCubic;
  float timeBetweenMenuItemFade = 0.15f;
  std::string introScene = "Intro";
  engine::Ref<UI::ModalWindowBase> optionsWindowPC, optionsWindowConsole, optionsWindowMobile;
  std::string storePageUrl = "https://fennow.example/apps";

  std::vector<engine::Ref<MainMenuItem>> currentMenuItems;
  bool inPreMenu = true;
  bool isUsingMouse = false;
  bool locked = true;
  bool inFocus = true;
  engine::Vec3 lastMousePosition{};
  int selectedMenuItem = 0;
  engine::InputPlayer* player = nullptr;
  engine::GameObject* audioSourceHandler = nullptr;
  engine::Ref<engine::GameObject> loadGame;

  void StartGame();
  void NewGame();
  void Continue();
  void Options();
  void Exit();
  void ShowHintPanel();
  void CloseHintPanel();
  void DeleteSaveFileAndStartNewGame();
  void SetFocus() { inFocus = true; }
  bool IsInFocus() const { return inFocus; }
  void openUrl();
  void ExecuteMenuAction(MainMenuAction action);
  // The pointer path: an item of the current set touched or clicked while the menu has the
  // input runs its action at once.
  void ItemPressed(MainMenuItem* item);

  void Start() override;
  void Update() override;

  // The LastScene of the save file; empty (with the reason logged) when it cannot be read.
  static std::string lastScene();

 private:
  engine::Routine fadeInMenuElements();
  engine::Routine pressAnyButtonRoutine();
  engine::Routine fadeAndLoadScene(std::string scene);
  int AxisReading(const char* action) const;
  MainMenuItem* Item(int i) const;
  void Sound(const char* clip);
  engine::TweenHandle pulse;
  bool leaving = false;
  bool unreadableSaveStays = false;  // a damaged save that could not be copied aside
};

}  // namespace fennow::MainMenu
