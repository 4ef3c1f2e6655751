// The real main menu and options window behaviour: item sets by save file, wrapping, a new game
// deleting the save only after the confirmation, continue from the stored scene, options
// written to the preferences file.

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/object/world.h"
#include "engine/render/graphics.h"
#include "engine/ui/pointer_router.h"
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

const std::string kSaveInFirstScene = SaveResumingIn("FrontDoorTest");

class MainMenuTest : public GameTest {
 protected:
  MainMenuTest() {
    fennow::RegisterGameTypes();
    OpenScreenLikeThePlatform();
  }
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
  std::string PrefPath() const { return DataPath("fennow.pref"); }
  engine::Vec2 ScreenOf(const std::string& path) {
    engine::Vec2 at{-1, -1};
    engine::GameObject* go = world().Find(path);
    EXPECT_NE(go, nullptr) << path;
    EXPECT_TRUE(engine::PointerRouter::ScreenPointOf(go, &at)) << path;
    return at;
  }
  // A finger on what an object draws, lifted the next frame.
  void TapAt(const std::string& path) {
    engine::Vec2 at = ScreenOf(path);
    engine_->input().InjectTouch(1, at, true);
    Frame();
    engine_->input().InjectTouch(1, at, false);
    Frame();
  }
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
  ASSERT_EQ(menu->currentMenuItems[static_cast<std::size_t>(menu->selectedMenuItem)]->MenuAction(),
            MainMenuAction::NewGame);
  Press("confirm");
  EXPECT_FALSE(menu->IsInFocus());
  Frame(30);
  EXPECT_TRUE(engine::Files::Exists(SavePath()));  // only asked so far
  EXPECT_TRUE(menu->newGamePrompt->IsInFocus());
  Press("confirm");  // the highlight starts on "not yet": the save stays
  Frame(30);
  EXPECT_TRUE(engine::Files::Exists(SavePath()));
  EXPECT_TRUE(menu->IsInFocus());
  Press("confirm");  // the new-game item again
  Frame(30);
  Press("Move Horizontal", 1);  // over to "start over"
  Press("confirm");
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

// The shipped options window, played by touch: a stray tap where the closed window's rows lie
// changes nothing; opened, it shows the stored values; the music follows its slider while the
// finger drags it; "save and back" writes exactly what is shown and keeps what it does not show.
TEST_F(MainMenuTest, OptionsWindowShowsAndWritesWhatThePlayerSet) {
  fennow::UI::Preferences stored;
  stored.MovementSensitivity = 0.35f;
  stored.MusicVolume = 0.4f;
  stored.AmbientVolume = 0.8f;
  stored.ShowTextAnimations = false;
  stored.ResolutionWidth = 1600;
  fennow::UI::PreferenceManager::SavePreferences(stored);
  const std::string before = ReadFile(PrefPath());
  MainMenuHandler* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);

  TapAt("OptionsCanvas/Window/Apply");  // closed: the tap lands on the menu's backdrop
  TapAt("OptionsCanvas/Window/TextAnimations");
  Frame(30);
  EXPECT_EQ(ReadFile(PrefPath()), before);
  EXPECT_TRUE(menu->IsInFocus());

  TapAt("Menu/Column/Items/List/OptionsItem");
  Frame(30);  // past the opening fade
  EXPECT_FALSE(menu->IsInFocus());
  auto slider = [&](const char* row) {
    return world().Find(std::string("OptionsCanvas/Window/") + row + "/Slider")->GetComponent<engine::Slider>();
  };
  auto* list = world().Find("OptionsCanvas/Window/Language")->GetComponent<fennow::UI::ModalHorizontalListComponent>();
  auto* anim = world().Find("OptionsCanvas/Window/TextAnimations")->GetComponent<fennow::UI::ModalCheckBoxComponent>();
  EXPECT_NEAR(slider("Sensitivity")->value(), 0.65f, 1e-5);
  EXPECT_NEAR(slider("Music")->value(), 0.4f, 1e-5);
  EXPECT_NEAR(slider("Ambient")->value(), 0.8f, 1e-5);
  EXPECT_EQ(list->GetSelectedOption(), "简体中文");
  EXPECT_FALSE(anim->CheckboxValue());

  // Drag the music slider from its handle to its left end: the menu music follows at once.
  auto* music = world().Find("Menu")->GetComponent<engine::AudioSource>();
  engine::Vec2 handle = ScreenOf("OptionsCanvas/Window/Music/Slider/Handle");
  engine::Vec2 leftEnd = ScreenOf("OptionsCanvas/Window/Music/Slider") - engine::Vec2{200, 0};
  auto& in = engine_->input();
  in.InjectTouch(1, handle, true);
  Frame();
  in.InjectTouchMove(1, (handle + leftEnd) * 0.5f);
  Frame();
  const float midway = music->volume;
  EXPECT_LT(midway, 0.4f);
  EXPECT_GT(midway, 0.0f);
  EXPECT_FLOAT_EQ(midway, slider("Music")->value());
  in.InjectTouchMove(1, leftEnd);
  Frame();
  in.InjectTouch(1, leftEnd, false);
  Frame();
  EXPECT_FLOAT_EQ(music->volume, 0.0f);

  TapAt("OptionsCanvas/Window/TextAnimations");
  TapAt("OptionsCanvas/Window/Apply");
  Frame(30);
  EXPECT_TRUE(menu->IsInFocus());
  fennow::UI::Preferences written = fennow::UI::PreferenceManager::LoadPreferences();
  EXPECT_EQ(written.MovementSensitivity, 0.35f);  // untouched, so exactly what was stored
  EXPECT_NE(ReadFile(PrefPath()).find("\"MovementSensitivity\": 0.35,"), std::string::npos) << ReadFile(PrefPath());
  EXPECT_EQ(written.MusicVolume, 0.0f);
  EXPECT_FLOAT_EQ(written.AmbientVolume, 0.8f);
  EXPECT_TRUE(written.ShowTextAnimations);
  EXPECT_EQ(written.Language, "sch");
  EXPECT_EQ(written.ResolutionWidth, 1600);  // not shown by this build, so kept

  // Opened again, the window shows what was written; the right arrow picks the next language.
  TapAt("Menu/Column/Items/List/OptionsItem");
  Frame(30);
  EXPECT_FLOAT_EQ(slider("Music")->value(), 0.0f);
  EXPECT_TRUE(anim->CheckboxValue());
  TapAt("OptionsCanvas/Window/Language/Arrows/Right");
  EXPECT_EQ(list->GetSelectedOption(), "English");
  TapAt("OptionsCanvas/Window/Apply");
  Frame(90);
  EXPECT_EQ(fennow::UI::PreferenceManager::LoadPreferences().Language, "en");
}

}  // namespace
}  // namespace gametest
