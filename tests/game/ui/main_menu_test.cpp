// The real main menu and options window behaviour: item sets by save file, wrapping, a new game
// deleting the save only after the confirmation, continue from the stored scene, options
// written to the preferences file.

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/slider.h"
#include "src/core/preference_manager.h"
#include "src/game.h"
#include "src/ui/localizable_text_sync.h"
#include "src/ui/main_menu_handler.h"
#include "src/ui/main_menu_item.h"
#include "src/ui/modal_check_box_component.h"
#include "src/ui/modal_horizontal_list_component.h"
#include "src/ui/modal_slider_component.h"
#include "src/ui/options_menu_manager.h"
#include "src/ui/pop_up_prompt.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using fennow::MainMenu::MainMenuAction;
using fennow::MainMenu::MainMenuHandler;

constexpr const char* kSaveInFirstScene =
    R"({"flag_keys":"{\"list\":[]}","flag_vals":"{\"list\":[]}","location_keys":"{\"list\":[]}",)"
    R"("location_vals":"{\"list\":[]}","LastScene":"FrontDoorTest","LastPosition":[0,0],"LastFlipped":false})";

class MainMenuTest : public GameTest {
 protected:
  MainMenuTest() { fennow::RegisterGameTypes(); }
  MainMenuHandler* OpenMenu() {
    EXPECT_TRUE(engine::SceneManager::Get().LoadScene("MainMenu"));
    Frame(90);  // the column has faded in
    return world().FindObjectOfType<MainMenuHandler>();
  }
  void Press(const char* action, float axis = 0) {
    auto& in = engine_->input();
    if (axis != 0) in.InjectAxis(action, axis);
    else in.InjectAction(action, true);
    Frame();
    if (axis != 0) in.InjectAxis(action, 0);
    else in.InjectAction(action, false);
    Frame();
  }
  std::string Active() const { return engine::SceneManager::Get().ActiveSceneName(); }
  std::string SavePath() const { return DataPath("fennow.save"); }
};

TEST_F(MainMenuTest, ItemSetFollowsTheSaveFile) {
  for (bool hasSave : {false, true}) {
    if (hasSave) WriteFile(SavePath(), kSaveInFirstScene);
    MainMenuHandler* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->currentMenuItems.empty());
    EXPECT_EQ(menu->currentMenuItems[0]->MenuAction(), hasSave ? MainMenuAction::Continue : MainMenuAction::StartGame);
    EXPECT_EQ(menu->currentMenuItems.size(), hasSave ? 4u : 3u);
    EXPECT_TRUE(menu->currentMenuItems[0]->IsSelected());
  }
}

TEST_F(MainMenuTest, VerticalNavigationWrapsAndAConfirmWithAnAxisPressIsIgnored) {
  MainMenuHandler* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  Press("Move Vertical", 1);  // up from the first item
  EXPECT_EQ(menu->selectedMenuItem, 2);
  Press("Move Vertical", -1);  // down from the last
  EXPECT_EQ(menu->selectedMenuItem, 0);
  auto& in = engine_->input();
  in.InjectAxis("Move Vertical", -1);
  in.InjectAction("confirm", true);
  Frame();
  EXPECT_TRUE(menu->IsInFocus());  // no action ran
  EXPECT_EQ(menu->selectedMenuItem, 1);
}

TEST_F(MainMenuTest, NewGameDeletesTheSaveOnlyAfterTheConfirmation) {
  WriteFile(SavePath(), kSaveInFirstScene);
  MainMenuHandler* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  Press("Move Vertical", -1);  // down to the new-game item
  ASSERT_EQ(menu->currentMenuItems[static_cast<std::size_t>(menu->selectedMenuItem)]->MenuAction(), MainMenuAction::NewGame);
  Press("confirm");
  EXPECT_FALSE(menu->IsInFocus());
  Frame(30);
  EXPECT_TRUE(engine::Files::Exists(SavePath()));  // only asked so far
  EXPECT_TRUE(menu->newGamePrompt->IsInFocus());
  Press("confirm");  // "start over"
  EXPECT_FALSE(engine::Files::Exists(SavePath()));
  Frame(80);
  EXPECT_EQ(Active(), "Intro");
}

TEST_F(MainMenuTest, ContinueLoadsTheStoredSceneAndAnUnreadableSaveKeepsTheMenu) {
  WriteFile(SavePath(), "{ not a save");
  MainMenuHandler* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  menu->Continue();
  Frame(80);
  EXPECT_EQ(Active(), "MainMenu");
  EXPECT_TRUE(menu->IsInFocus());
  EXPECT_TRUE(log_.Contains("[MainMenuHandler] The save file cannot be parsed"));

  WriteFile(SavePath(), kSaveInFirstScene);
  menu->Continue();
  Frame(80);
  EXPECT_EQ(Active(), "FrontDoorTest");
}

TEST_F(MainMenuTest, OptionsRoundTripThroughThePreferencesFile) {
  fennow::UI::Preferences stored;
  stored.MovementSensitivity = 0.35f;
  stored.MusicVolume = 0.4f;
  fennow::UI::PreferenceManager::SavePreferences(stored);

  auto* sync = engine::GameObject::Create("TextSync")->AddComponent<fennow::UI::LocalizableTextSync>();
  int languageChanges = 0;
  sync->OnLanguageChange.Subscribe([&] { ++languageChanges; });
  auto* host = engine::GameObject::Create("Options");
  auto* options = host->AddComponent<fennow::UI::OptionsMenuManager>();
  auto row = [&](const char* name) { return engine::GameObject::Create(name, host->transform()); };
  auto* lang = row("Language")->AddComponent<fennow::UI::ModalHorizontalListComponent>();
  lang->options = {"English", "简体中文", "Deutsch"};
  auto* anim = row("Anim")->AddComponent<fennow::UI::ModalCheckBoxComponent>();
  auto makeSlider = [&](const char* name) {
    auto* go = row(name);
    go->AddComponent<engine::Slider>();
    return go->AddComponent<fennow::UI::ModalSliderComponent>();
  };
  auto* move = makeSlider("Move");
  auto* music = makeSlider("Music");
  auto* ambient = makeSlider("Ambient");
  options->language = lang;
  options->showTextAnimations = anim;
  options->movementSensitivity = move;
  options->musicVolume = music;
  options->ambientVolume = ambient;
  Frame();

  options->Show();
  EXPECT_EQ(lang->GetSelectedOption(), "简体中文");
  EXPECT_NEAR(move->SliderValue(), 0.65f, 1e-5);
  EXPECT_NEAR(music->SliderValue(), 0.4f, 1e-5);
  EXPECT_TRUE(anim->CheckboxValue());

  lang->SetSelectedOption("Deutsch");
  anim->ToggleCheckbox();
  options->ApplyOptions();
  fennow::UI::Preferences written = fennow::UI::PreferenceManager::LoadPreferences();
  EXPECT_EQ(written.Language, "ger");
  EXPECT_NEAR(written.MovementSensitivity, 0.35f, 1e-5);
  EXPECT_NEAR(written.MusicVolume, 0.4f, 1e-5);
  EXPECT_FALSE(written.ShowTextAnimations);
  Frame(70);  // the labels switch once the language change is announced
  EXPECT_EQ(languageChanges, 1);
  EXPECT_EQ(fennow::UI::PreferenceManager::LoadPreferences().Language, "ger");
}

}  // namespace
}  // namespace gametest
