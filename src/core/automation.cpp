/*
 * Publishes game state to the engine's state report and adds conditions that scripts can test. One
 * registration call installs callbacks, and each callback looks up the live manager, menu or
 * notice when it runs, so the registration itself needs none of them to exist. Save data goes
 * through the game manager, while minigame menus are searched for in the world. The flag condition
 * checks its arguments when it is built and reads the flag when it is evaluated.
 */
#include "src/core/automation.h"

#include <charconv>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/state_report.h"
#include "engine/input/script_predicates.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/virtual_joystick.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"
#include "src/core/minigame_menu.h"
#include "src/core/mobile_button.h"
#include "src/core/mobile_input_helper.h"
#include "src/core/notice.h"
#include "src/core/scene_transition_manager.h"
#include "src/core/save_manager.h"
#include "src/core/settings.h"
#include "src/world/player/player_controller.h"

namespace fennow::GameManagement {

namespace {

// Null without a game manager, and also when the manager found no SaveManager on its object.
SaveSystem::SaveManager* Save() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->SaveManager : nullptr;
}

nlohmann::json TableJson(const SaveSystem::FlagTable& table) {
  // Starting from an empty object makes an empty table appear as an object and not as null.
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [name, value] : table) j[name] = value;
  return j;
}

// The value of a story or location flag, story first; null when there is no such flag.
const int* FlagValue(const std::string& name) {
  SaveSystem::SaveManager* save = Save();
  if (!save) return nullptr;
  // A name in both tables takes its story value. The pointer leads into the table's storage, so it
  // has to be read at once and not kept.
  if (const int* v = save->flags.Find(name)) return v;
  return save->locations.Find(name);
}

}  // namespace

void RegisterCoreAutomation() {
  using engine::StateReport;
  // Without a game manager (menus) every section is null.
  StateReport::Set("flags", [](nlohmann::json& j) {
    if (auto* save = Save()) j = TableJson(save->flags);
  });
  StateReport::Set("locations", [](nlohmann::json& j) {
    if (auto* save = Save()) j = TableJson(save->locations);
  });
  StateReport::Set("lastScene", [](nlohmann::json& j) {
    if (auto* save = Save()) j = save->LastScene();
  });
  StateReport::Set("lastPosition", [](nlohmann::json& j) {
    if (auto* save = Save()) j = save->lastPosition;
  });
  StateReport::Set("lastFlipped", [](nlohmann::json& j) {
    if (auto* save = Save()) j = save->LastFlipped();
  });
  StateReport::Set("saveWriteFailing", [](nlohmann::json& j) {
    if (auto* save = Save()) j = save->WriteFailing();
  });
  // How closed the curtain in front of the scene is: 0 open, 1 closed.
  StateReport::Set("curtain", [](nlohmann::json& j) {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->SceneTransition)
      if (engine::CanvasGroup* group = gm->SceneTransition->crossFade.Get()) j = group->alpha;
  });
  // The notice line at the top of the screen, if one was shown this run.
  StateReport::Set("notice", [](nlohmann::json& j) {
    if (Notice* notice = Notice::Instance()) j = {{"text", notice->Message()}, {"visible", notice->Visible()}};
  });
  StateReport::Set("settings", [](nlohmann::json& j) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->Settings) return;
    const Settings& s = *gm->Settings;
    j = {{"language", s.Language()},
         {"defaultCharacterDelay", s.DefaultCharacterDelay()},
         {"musicVolume", s.MusicVolume()},
         {"ambientVolume", s.AmbientVolume()},
         {"ShowTextAnimations", s.ShowTextAnimations()},
         {"MovementSensitivity", s.MovementSensitivity()},
         {"IncreaseTextSize", s.IncreaseTextSize()}};
  });

  // The hero's section (position, facing, animator state) is written by the world's automation.

  // The on-screen controls as a finger finds them: shown at all, and which of them are there.
  StateReport::Set("controls", [](nlohmann::json& j) {
    GameManager* gm = GameManager::Instance();
    InputManagement::MobileInputHelper* helper =
        gm && gm->InputManager ? gm->InputManager->mobileInputHelper.Get() : nullptr;
    if (!helper) {
      j = nullptr;
      return;
    }
    // A control counts as there only if it exists and is active in the hierarchy, so a missing
    // button reports false.
    auto active = [](const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); };
    j = {{"shown", !helper->hasHiddenCanvas},
         {"overridden", helper->hiddenCanvasStateOverride},
         {"stick", active(helper->virtualJoystick.Get())},
         {"teaBook", active(helper->teaBookButton.Get())},
         {"pause", active(helper->pauseButton.Get())}};
  });
  // A minigame's menu: whether it is paused; null outside minigames.
  StateReport::Set("minigameMenu", [](nlohmann::json& j) {
    MinigameMenu* menu = engine::World::Get().FindObjectOfType<MinigameMenu>();
    if (menu) j = {{"paused", menu->InPause()}};
    else j = nullptr;
  });
  engine::ScriptPredicates::RegisterEither("minigame is", "paused", "running", [] {
    MinigameMenu* menu = engine::World::Get().FindObjectOfType<MinigameMenu>();
    // 1 for paused and 0 for running; -1 stands for no menu at all, which is neither.
    return menu ? int(menu->InPause()) : -1;
  });

  engine::ScriptPredicates::Register(
      "flag", [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        int value = 0;
        // Expects three arguments, such as mint, is and 1. Any other shape sets the error text and
        // returns an empty predicate.
        if (args.size() != 3 || args[1] != "is") {
          *error = "wants: flag NAME is VALUE";
          return {};
        }
        const std::string& text = args[2];
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text has to be consumed: "12" gives 12 and "-3" gives -3, while "12a" stops
        // early, "+5" does not parse and a number too large for int sets an error code.
        if (ec != std::errc() || end != text.data() + text.size()) {
          *error = "the value '" + text + "' is not a whole number";
          return {};
        }
        // The name is copied into the predicate because args is only a reference. The flag is
        // looked up on each evaluation, so one that is added later is found. A flag that does not
        // exist makes the condition false, even for a VALUE of 0.
        return [name = args[0], value] {
          const int* v = FlagValue(name);
          return v && *v == value;
        };
      });
}

}  // namespace fennow::GameManagement
