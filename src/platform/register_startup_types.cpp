// Scene registration of the SDK start-up pieces and the social service.

#include "engine/object/game_object.h"
#include "engine/scene/registry.h"
#include "src/platform/first_in.h"
#include "src/platform/game_center_manager.h"
#include "src/platform/hide_panel.h"
#include "src/platform/main_button.h"
#include "src/platform/register_platform.h"

namespace fennow::NimbSDK {

// Binds each class to the name under which the registry knows it, with chained calls adding its
// fields and methods. The strings are separate from the C++ identifiers: renaming a member leaves
// its string valid, while changing a string breaks whatever refers to it.
void RegisterStartupTypes() {
  engine::ComponentRegistry& reg = engine::Registry();
  reg.Type<FirstIn>("FirstIn");
  reg.Type<MainButton>("MainButton")
      .Field("startButton", &MainButton::startButton)
      .Field("OptionsButton", &MainButton::OptionsButton)
      .Field("ContinueButton", &MainButton::ContinueButton)
      .Field("NewGame", &MainButton::NewGame)
      .Field("ContinueOptionsButton", &MainButton::ContinueOptionsButton)
      .Method("initPanel", &MainButton::initPanel);
  reg.Type<HidePanel>("HidePanel").Method("DeActive", &HidePanel::DeActive);
  // leaderboardID is exposed as data, so the board can be set without touching code.
  reg.Type<GameCenterManager>("GameCenterManager")
      .Field("leaderboardID", &GameCenterManager::leaderboardID)
      .Method("ShowLeaderboard", &GameCenterManager::ShowLeaderboard);
}

}  // namespace fennow::NimbSDK
