// Scene registration of the splash, main menu and options window.

#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/text/text_label.h"
#include "engine/ui/canvas_group.h"
#include "src/ui/demo_buttons.h"
#include "src/ui/main_menu_handler.h"
#include "src/ui/main_menu_item.h"
#include "src/ui/modal_check_box_component.h"
#include "src/ui/modal_horizontal_list_component.h"
#include "src/ui/modal_slider_component.h"
#include "src/ui/modal_window_base.h"
#include "src/ui/options_menu_manager.h"
#include "src/ui/pop_up_prompt.h"
#include "src/ui/register_ui.h"
#include "src/ui/social_icon.h"
#include "src/ui/splash_screen.h"

namespace fennow::UI {

// Gives the engine registry, the same one CallNamed searches, the names by which these menu
// components and their members are reached. Each Field call ties a string to a data member and
// each Method call ties one to a member function. The strings are independent of the C++ names: a
// member can be renamed freely if its string stays, but a changed string has to be changed in
// whatever refers to it as well.
void RegisterMenuTypes() {
  using namespace MainMenu;
  engine::ComponentRegistry& reg = engine::Registry();
  // No Method is listed here, so a call by name has nothing to reach on this type; it is set up
  // through its fields alone.
  reg.Type<SplashScreen>("SplashScreen")
      .Field("mainMenuScene", &SplashScreen::mainMenuScene)
      .Field("logoFadeDuration", &SplashScreen::logoFadeDuration)
      .Field("logoStayTime", &SplashScreen::logoStayTime)
      .Field("tweenType", &SplashScreen::tweenType)
      .Field("larkspurLogo", &SplashScreen::larkspurLogo)
      .Field("quenbyLogo", &SplashScreen::quenbyLogo)
      .Field("OrvikLogo", &SplashScreen::OrvikLogo)
      .Field("autoSaveText", &SplashScreen::autoSaveText);
  // Each text is paired with its enumerator explicitly, so the order here need not follow the
  // enum's own: "NewGame" gives MainMenuAction::NewGame wherever it stands. A new action needs an
  // entry here before it can be referred to by its text.
  reg.Enum<MainMenuAction>("MainMenuAction", {{"StartGame", MainMenuAction::StartGame},
                                              {"Exit", MainMenuAction::Exit},
                                              {"Continue", MainMenuAction::Continue},
                                              {"Options", MainMenuAction::Options},
                                              {"NewGame", MainMenuAction::NewGame}});
  reg.Type<MainMenuItem>("MainMenuItem")
      .Field("menuAction", &MainMenuItem::menuAction)
      .Field("tweenDuration", &MainMenuItem::tweenDuration)
      .Field("tweenEase", &MainMenuItem::tweenEase)
      .Field("targetScale", &MainMenuItem::targetScale);
  // The strings do not follow one pattern: existingMenuConsole stands beside
  // noSaveGameMenuConsole, and existingSaveMobile beside noSaveGameMenuMobile, so they have to be
  // used exactly as written. The methods at the end are the ones this block opens to calls by
  // name, and a new one has to be added here to be reached that way. SetFocus is also called
  // directly by ApplyOptions, which does not depend on its entry.
  reg.Type<MainMenuHandler>("MainMenuHandler")
      .Field("musicSource", &MainMenuHandler::musicSource)
      .Field("newGamePrompt", &MainMenuHandler::newGamePrompt)
      .Field("newGameHintPrompt", &MainMenuHandler::newGameHintPrompt)
      .Field("newGameHint2Prompt", &MainMenuHandler::newGameHint2Prompt)
      .Field("whiteFade", &MainMenuHandler::whiteFade)
      .Field("fadeDuration", &MainMenuHandler::fadeDuration)
      .Field("fadeTween", &MainMenuHandler::fadeTween)
      .Field("pressAnyButton", &MainMenuHandler::pressAnyButton)
      .Field("pauseBeforeAnyButton", &MainMenuHandler::pauseBeforeAnyButton)
      .Field("anyButtonTweenDuration", &MainMenuHandler::anyButtonTweenDuration)
      .Field("logo", &MainMenuHandler::logo)
      .Field("newsletterTab", &MainMenuHandler::newsletterTab)
      .Field("noSaveGameMenu", &MainMenuHandler::noSaveGameMenu)
      .Field("noSaveGameMenuConsole", &MainMenuHandler::noSaveGameMenuConsole)
      .Field("noSaveGameMenuMobile", &MainMenuHandler::noSaveGameMenuMobile)
      .Field("existingSaveMenu", &MainMenuHandler::existingSaveMenu)
      .Field("existingMenuConsole", &MainMenuHandler::existingMenuConsole)
      .Field("existingSaveMobile", &MainMenuHandler::existingSaveMobile)
      .Field("logoFadeInDuration", &MainMenuHandler::logoFadeInDuration)
      .Field("menuItemFadeDuration", &MainMenuHandler::menuItemFadeDuration)
      .Field("menuItemEase", &MainMenuHandler::menuItemEase)
      .Field("timeBetweenMenuItemFade", &MainMenuHandler::timeBetweenMenuItemFade)
      .Field("introScene", &MainMenuHandler::introScene)
      .Field("optionsWindowPC", &MainMenuHandler::optionsWindowPC)
      .Field("optionsWindowConsole", &MainMenuHandler::optionsWindowConsole)
      .Field("optionsWindowMobile", &MainMenuHandler::optionsWindowMobile)
      .Field("storePageUrl", &MainMenuHandler::storePageUrl)
      .Field("loadGame", &MainMenuHandler::loadGame)
      .Method("StartGame", &MainMenuHandler::StartGame)
      .Method("NewGame", &MainMenuHandler::NewGame)
      .Method("Continue", &MainMenuHandler::Continue)
      .Method("Options", &MainMenuHandler::Options)
      .Method("Exit", &MainMenuHandler::Exit)
      .Method("ShowHintPanel", &MainMenuHandler::ShowHintPanel)
      .Method("CloseHintPanel", &MainMenuHandler::CloseHintPanel)
      .Method("DeleteSaveFileAndStartNewGame", &MainMenuHandler::DeleteSaveFileAndStartNewGame)
      .Method("SetFocus", &MainMenuHandler::SetFocus)
      .Method("openUrl", &MainMenuHandler::openUrl);
  // Three of these fields have the same names as on MainMenuItem, but each type has its own list,
  // so a field added to one does not appear on the other.
  reg.Type<SocialIcon>("SocialIcon")
      .Field("tweenEase", &SocialIcon::tweenEase)
      .Field("tweenDuration", &SocialIcon::tweenDuration)
      .Field("targetScale", &SocialIcon::targetScale)
      .Field("targetURL", &SocialIcon::targetURL);
  // Has no fields to set; GoToScene is the one entry point registered for it.
  reg.Type<Demo::ReturnToMainMenuButton>("ReturnToMainMenuButton")
      .Method("GoToScene", &Demo::ReturnToMainMenuButton::GoToScene);
  // The field is storePageURL here but storePageUrl on MainMenuHandler. They are separate strings
  // for separate members, so the spelling has to fit the type it is used with.
  reg.Type<Demo::WishlistButton>("WishlistButton")
      .Field("storePageURL", &Demo::WishlistButton::storePageURL)
      .Method("OpenStorePage", &Demo::WishlistButton::OpenStorePage);
  // Inherit refers to the base by its registered name, and the entries after it are members that
  // OptionsMenuManager declares itself. tempPreferences, baseResolutionText and the two language
  // maps are public as well, but the code fills them at run time, so they get no name here. Method
  // accepts both kinds of signature used below: ApplyOptions takes nothing, ChangeMusicVolume
  // takes a float. CallNamed hands an EventArg to either, so a caller of ChangeMusicVolume has to
  // put the volume in it.
  reg.Type<OptionsMenuManager>("OptionsMenuManager")
      .Inherit("ModalComponentBase")
      .Field("mainMenuHandler", &OptionsMenuManager::mainMenuHandler)
      .Field("musicSource", &OptionsMenuManager::musicSource)
      .Field("keepResolutionPrompt", &OptionsMenuManager::keepResolutionPrompt)
      .Field("keepResolutionText", &OptionsMenuManager::keepResolutionText)
      .Field("language", &OptionsMenuManager::language)
      .Field("resolution", &OptionsMenuManager::resolution)
      .Field("showTextAnimations", &OptionsMenuManager::showTextAnimations)
      .Field("fullscreen", &OptionsMenuManager::fullscreen)
      .Field("increaseTextSize", &OptionsMenuManager::increaseTextSize)
      .Field("movementSensitivity", &OptionsMenuManager::movementSensitivity)
      .Field("ambientVolume", &OptionsMenuManager::ambientVolume)
      .Field("musicVolume", &OptionsMenuManager::musicVolume)
      .Field("rollbackTimerDuration", &OptionsMenuManager::rollbackTimerDuration)
      .Method("ApplyOptions", &OptionsMenuManager::ApplyOptions)
      .Method("ChangeMusicVolume", &OptionsMenuManager::ChangeMusicVolume)
      .Method("SaveResolution", &OptionsMenuManager::SaveResolution)
      .Method("RollbackResolution", &OptionsMenuManager::RollbackResolution)
      .Method("changeResolutionRollbackCountdown", &OptionsMenuManager::changeResolutionRollbackCountdown);
}

}  // namespace fennow::UI
