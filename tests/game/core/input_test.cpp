// The input manager's modes and actions, and the on-screen controls' feed and visibility.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"
#include "src/core/minigame_mobile_input.h"
#include "src/core/mobile_button.h"
#include "src/core/mobile_confirm_button.h"
#include "src/core/mobile_input_helper.h"
#include "src/core/save_manager.h"
#include "src/game.h"
#include "src/ui/do_fadeable.h"
#include "src/ui/vertical_fade_in_tween.h"
#include "src/world/player/player_controller.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using namespace fennow::GameManagement;
using namespace fennow::GameManagement::InputManagement;
using engine::InputSystem;
using engine::Vec2;
using fennow::Player::PlayerController;

// Injects keys, mouse and touches into the input system, runs frames, and reads back what the
// InputManager makes of them: its mode, its axes and its buttons. The later fixtures add the
// on-screen layer, first built by hand and then from the game's own scene, where a
// MobileInputHelper feeds button presses to the manager and fades the layer in and out. Injected
// input takes effect only when a frame runs, so each check follows a Frame call. The input system
// is shared by all tests, so keys and fingers are mostly released before the next case.
class InputTest : public GameTest {
 protected:
  InputTest() {
    InputSystem::Get().actions();  // the bindings, from the real assets
    auto* go = engine::GameObject::Create("Input");
    input = go->AddComponent<InputManager>();
    input->axisBindings = {{"horizontal", "Move Horizontal"}, {"vertical", "Move Vertical"}};
    input->keyboardBindings = {{"confirm", "Space"}};
    input->Awake();  // again, with the bindings set
  }
  InputSystem& sys() { return InputSystem::Get(); }
  InputManager* input = nullptr;
};

TEST_F(InputTest, ModeFollowsKeysAndPointerWithKeysFirstAndPointerPressesBlockingKeys) {
  // One frame's worth of input. The name hides the fixture's Frame inside this test, hence
  // GameTest::Frame below.
  struct Frame {
    bool keyDown = false;
    bool keyUp = false;
    std::optional<Vec2> move;
    bool click = false;
  };
  struct Case {
    const char* name;
    InputMode start;
    std::vector<Frame> frames;
    InputMode expected;
  };
  const Case cases[] = {
      {"pointer moves after a key",
       InputMode::Keyboard,
       {{true, false, {}, false}, {false, true, {}, false}, {false, false, Vec2{400, 300}, false}},
       InputMode::Mouse},
      {"key pressed while the pointer moves",
       InputMode::Mouse,
       {{true, false, Vec2{500, 200}, false}},
       InputMode::Keyboard},
      {"key held while a pointer button goes down", InputMode::Mouse, {{true, false, {}, true}}, InputMode::Mouse},
      {"key held after the pointer press frame",
       InputMode::Mouse,
       {{true, false, {}, true}, {false, false, {}, false}},
       InputMode::Keyboard},
      {"nothing happens", InputMode::Mouse, {{}, {}}, InputMode::Mouse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set directly, so each case starts from its own mode whatever the last one left.
    input->currentInputMode = c.start;
    for (const Frame& f : c.frames) {
      if (f.keyDown) sys().InjectKey(engine::keys::kSpace, true);
      if (f.keyUp) sys().InjectKey(engine::keys::kSpace, false);
      if (f.move) sys().InjectMouseMove(*f.move);
      if (f.click) sys().InjectMouseButton(engine::MouseButton::Right, true);
      GameTest::Frame();
      // Pressed for one frame only, while the key stays down. In the "after the pointer press
      // frame" case, the first frame keeps Mouse because of the press, and the second turns to
      // Keyboard because only the held key is left.
      if (f.click) sys().InjectMouseButton(engine::MouseButton::Right, false);
    }
    EXPECT_EQ(input->CurrentInputMode(), c.expected);
    EXPECT_FALSE(input->GamepadModeActive());
    // Some cases end with the key still held, which would pull the next one to Keyboard; the two
    // frames let the release pass.
    sys().InjectKey(engine::keys::kSpace, false);
    GameTest::Frame(2);
  }
}

TEST_F(InputTest, AxisDownGivesOneStepAndNegativeWinsWhenBothGoDown) {
  struct Case {
    std::vector<engine::KeyCode> keys;
    int expected;
  };
  // Right and left together give -1, not 0: the two directions do not cancel out.
  const Case cases[] = {
      {{engine::keys::kLeft}, -1},
      {{engine::keys::kRight}, 1},
      {{engine::keys::kRight, engine::keys::kLeft}, -1},
      {{}, 0},
  };
  for (const Case& c : cases) {
    for (auto k : c.keys) sys().InjectKey(k, true);
    Frame();
    EXPECT_EQ(input->GetAxisDown("horizontal"), c.expected) << c.keys.size();
    Frame();  // still held: no new step
    EXPECT_EQ(input->GetAxisDown("horizontal"), 0);
    for (auto k : c.keys) sys().InjectKey(k, false);
    // A frame with the keys up, so that the next press counts as a new step.
    Frame();
  }
  sys().InjectKey(engine::keys::kRight, true);
  Frame();
  // Unlike GetAxisDown, the raw axis keeps its value for as long as the key is held.
  EXPECT_FLOAT_EQ(input->GetAxisRaw("horizontal"), 1.0f);
}

TEST_F(InputTest, BadActionsAndNamesFailAsDescribed) {
  sys().InjectKey(engine::keys::kSpace, true);
  Frame();
  EXPECT_TRUE(input->GetButtonDown(InputAction::Confirm));
  EXPECT_TRUE(input->GetButton(InputAction::Confirm));
  // LeftStick is a real action but not a button, and 42 is no action at all; both answer false and
  // log the same message, hence the count of two.
  EXPECT_FALSE(input->GetButton(InputAction::LeftStick));
  EXPECT_FALSE(input->GetButtonDown(static_cast<InputAction>(42)));
  EXPECT_EQ(log_.Count("[InputManager] Recieved invalid InputAction."), 2);
  // Unknown names throw, while unknown actions only log: a caller must use names that are in the
  // binding tables.
  EXPECT_THROW(input->GetAxisRaw("sideways"), std::out_of_range);
  EXPECT_THROW(input->GetKeyCode("jump"), std::out_of_range);
  EXPECT_EQ(input->GetKeyCode("confirm"), engine::keys::kSpace);
}

// The on-screen layer as the game-manager prefab lays it out, built by hand.
class MobileTest : public InputTest {
 protected:
  // The base constructor has already made the input manager, so the helper can be handed to it
  // here. The confirm button is added after its image, fade and tween, so they are on the object
  // when it wakes. The helper gets its buttons and canvas group before the first frame runs.
  MobileTest() {
    auto* layer = engine::GameObject::Create("MobileInput");
    group = layer->AddComponent<engine::CanvasGroup>();
    auto* confirmGo = engine::GameObject::Create("Confirm", layer->transform());
    confirmGo->AddComponent<engine::Image>();
    confirmGo->AddComponent<fennow::DOFadeable>();
    confirmGo->AddComponent<fennow::Tools::Tweens::VerticalFadeInTween>();
    confirm = confirmGo->AddComponent<MobileConfirmButton>();
    book = MakeButton("Book", layer);
    pause = MakeButton("Pause", layer);
    helper = layer->AddComponent<MobileInputHelper>();
    helper->confirmButton = confirm;
    helper->teaBookButton = book;
    helper->pauseButton = pause;
    helper->canvasGroup = group;
    input->mobileInputHelper = helper;
    // Both live on the game-manager object in the game, which outlives scene loads.
    engine::DontDestroyOnLoad(layer);
    engine::DontDestroyOnLoad(input->gameObject());
    sys().SetTouchScreenPresent(true);  // a phone, unless a case says otherwise
    Frame();
  }
  MobileButton* MakeButton(const char* name, engine::GameObject* layer) {
    auto* go = engine::GameObject::Create(name, layer->transform());
    go->AddComponent<engine::Image>();
    return go->AddComponent<MobileButton>();
  }
  PlayerController* MakePlayer(bool moving) {
    auto* p = engine::GameObject::Create("Fennow")->AddComponent<PlayerController>();
    p->movementEnabled = moving;
    return p;
  }
  // Loads an empty scene under the given name, for rules that look at the scene's name or at the
  // change itself. The scene file is written to a temporary folder that is the asset root only
  // during the load. Objects not marked to outlive scene loads, such as a hero, are gone
  // afterwards, while the layer and the input manager stay.
  void LoadSceneNamed(const std::string& name) {
    std::string root = MakeTempDir("scenes");
    std::filesystem::create_directories(root + "/scenes");
    WriteFile(root + "/scenes/" + name + ".json", R"({"objects": []})");
    std::string saved = engine::Files::AssetRoot();
    engine::Files::SetAssetRoot(root);
    ASSERT_TRUE(engine::SceneManager::Get().LoadScene(name));
    Frame();
    engine::Files::SetAssetRoot(saved);
    std::filesystem::remove_all(root);
  }
  // An empty event is enough, as the tests call the buttons' handlers directly and aim at nothing.
  static engine::PointerEventData Press() { return {}; }

  engine::CanvasGroup* group = nullptr;
  MobileConfirmButton* confirm = nullptr;
  MobileButton* book = nullptr;
  MobileButton* pause = nullptr;
  MobileInputHelper* helper = nullptr;
};

TEST_F(MobileTest, ConfirmComesFromTheButtonOrFromAnyTouchByWhoCanMove) {
  struct Case {
    const char* name;
    std::optional<bool> player;  // none, or its movementEnabled
    const char* scene;
    bool buttonDown;
    bool touch;
    bool expected;
  };
  // The rule behind the table: a touch anywhere confirms when a hero is there but cannot move, or
  // when there is no hero and the scene is not CoffeeCartMinigame. Otherwise only the on-screen
  // button does.
  const Case cases[] = {
      {"walking, on-screen button", true, nullptr, true, true, true},
      {"walking, a tap elsewhere", true, nullptr, false, true, false},
      {"in a dialogue, a tap anywhere", false, nullptr, false, true, true},
      {"in a dialogue, no touch", false, nullptr, false, false, false},
      {"coffee cart, a tap elsewhere", std::nullopt, "CoffeeCartMinigame", false, true, false},
      {"coffee cart, the button", std::nullopt, "CoffeeCartMinigame", true, true, true},
      {"other scene without a hero, a tap", std::nullopt, "TeaShop", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases without a scene name stay in the one already loaded, so those with a hero come first.
    if (c.scene) LoadSceneNamed(c.scene);
    PlayerController* player = c.player ? MakePlayer(*c.player) : nullptr;
    // The button is pressed through its handler and the finger is injected separately, so a case
    // can have a touch that misses the button.
    if (c.buttonDown) confirm->OnPointerDown(Press());
    if (c.touch) sys().InjectTouch(1, {900, 300}, true);
    Frame();
    EXPECT_EQ(input->GetButton(InputAction::Confirm), c.expected);
    // Held for as long as the finger stays.
    Frame(3);
    EXPECT_EQ(input->GetButton(InputAction::Confirm), c.expected);
    if (c.buttonDown) confirm->OnPointerUp(Press());
    if (c.touch) sys().InjectTouch(1, {900, 300}, false);
    // Removed at once, since a hero left behind would decide the next case.
    if (player) world().DestroyImmediate(player->gameObject());
    Frame();
    EXPECT_FALSE(input->GetButton(InputAction::Confirm));
  }
}

// A desktop without a touch screen: the layer stays hidden (and takes no touches) while keys and
// the mouse play, even when the tutorial forces it on; the first finger brings it as on a phone.
TEST_F(MobileTest, WithoutATouchScreenTheLayerWaitsForTheFirstTouch) {
  sys().SetTouchScreenPresent(false);
  MakePlayer(true);
  // The forced show is set before any touch, to prove that it does not win over the missing touch
  // screen.
  helper->ForceCanvasToShow(true);
  sys().InjectKey(engine::keys::kSpace, true);
  Frame();
  EXPECT_EQ(sys().lastDevice(), engine::InputDevice::Keyboard);
  sys().InjectKey(engine::keys::kSpace, false);
  sys().InjectMouseMove({300, 300});
  // Half a second at 60 frames a second, time enough for a fade to finish.
  Frame(30);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  // A hidden layer must also let the pointer through to whatever lies beneath it.
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_EQ(sys().lastDevice(), engine::InputDevice::Mouse);
  sys().InjectTouch(1, {900, 300}, true);
  Frame();
  sys().InjectTouch(1, {900, 300}, false);
  Frame(30);
  EXPECT_EQ(sys().lastDevice(), engine::InputDevice::Touch);
  // Still true after the finger has been lifted: one touch is enough to bring the layer in.
  EXPECT_TRUE(sys().TouchInUse());
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);  // the tutorial's forced show now applies
  helper->ResetOverride();
  Frame(30);
  // With the override gone the automatic rule decides, and it shows the layer too because the hero
  // can move.
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(MobileTest, ButtonsFeedTheirActionsUnlessTheLayerIsFadedOut) {
  MakePlayer(true);
  Frame(30);
  // The layer has to be fully visible first, or the press below would be ignored.
  ASSERT_FLOAT_EQ(group->alpha, 1.0f);
  book->OnPointerDown(Press());
  Frame();
  EXPECT_TRUE(input->GetButtonDown(InputAction::Book));
  book->OnPointerUp(Press());
  Frame();
  EXPECT_FALSE(input->GetButton(InputAction::Book));

  // Setting alpha skips the fade, and the forced hide keeps the layer from coming back on its own
  // while the hero can move.
  group->alpha = 0;
  helper->ForceCanvasToHide();
  pause->OnPointerDown(Press());
  Frame();
  // The press is refused by the button itself, so nothing is left held for when the layer returns.
  EXPECT_FALSE(pause->IsDown());
  EXPECT_FALSE(input->GetButton(InputAction::Pause));
}

TEST_F(MobileTest, LayerHidesWhileTheHeroCannotMoveAndTheOverrideHoldsItUntilReset) {
  PlayerController* player = MakePlayer(true);
  Frame(30);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  player->movementEnabled = false;
  Frame(30);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_TRUE(helper->hasHiddenCanvas);

  // Forced with true, the layer shows without its book and pause buttons; the reset brings both
  // back at once, before a frame has run.
  input->ForceMobileCanvasToShow(true);
  Frame(30);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);  // shown although the hero still cannot move
  EXPECT_FALSE(book->gameObject()->activeSelf());
  EXPECT_FALSE(pause->gameObject()->activeSelf());
  input->ResetMobileCanvasOverride();
  EXPECT_TRUE(book->gameObject()->activeSelf());
  EXPECT_TRUE(pause->gameObject()->activeSelf());
  Frame(30);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);  // automatic again

  player->movementEnabled = true;
  // Movement is enabled again, which alone would show the layer, so only the dialogue flag can be
  // what hides it.
  player->IsInMultiTargetDialogue = true;
  Frame(30);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);  // several speakers: stays hidden
  player->IsInMultiTargetDialogue = false;
  Frame(30);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(MobileTest, TeaBookButtonFollowsTheHasBookFlag) {
  auto* gmGo = engine::GameObject::Create("GameManager");
  auto* save = gmGo->AddComponent<SaveManager>();
  ApplyContentSchema(*save);
  save->syncWrites = false;
  // Added after the save manager, so that it is already on the object when the game manager wakes.
  gmGo->AddComponent<GameManager>();
  MakePlayer(true);
  Frame();
  EXPECT_FALSE(book->gameObject()->activeSelf());
  save->SetFlag("hasBook", 1, true);
  // One frame is enough: the button is switched on or off as a whole and does not fade.
  Frame();
  EXPECT_TRUE(book->gameObject()->activeSelf());
}

TEST_F(MobileTest, ConfirmButtonPressesAtItsPressedLookOnlyWhileVisibleAndHidesOnSceneChange) {
  auto* image = confirm->gameObject()->GetComponent<engine::Image>();
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  // Values unlike the resting scale and alpha of 1, so that the pressed look can be told apart.
  confirm->pressedScale = {0.8f, 0.8f, 1};
  confirm->pressedAlpha = 0.5f;
  confirm->OnPointerDown(Press());  // invisible: only the state changes
  EXPECT_TRUE(confirm->IsDown());
  // The scale stays at 1 even though the button counts as down, so an invisible button gives no
  // visual answer.
  EXPECT_EQ(confirm->transform()->localScale(), (engine::Vec3{1, 1, 1}));
  confirm->OnPointerUp(Press());

  confirm->Show(nullptr);
  Frame(30);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  confirm->OnPointerDown(Press());
  EXPECT_EQ(confirm->transform()->localScale(), (engine::Vec3{0.8f, 0.8f, 1}));
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  confirm->OnPointerUp(Press());
  // Letting go restores both scale and alpha, so the button is fully visible again when the scene
  // changes.
  EXPECT_EQ(confirm->transform()->localScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);

  // The layer outlives the load, so the button is still there and has to be hidden by the change
  // itself.
  LoadSceneNamed("NextRoom");
  Frame(30);
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

TEST_F(MobileTest, MinigameArrowsReplaceTheJoystickFeedWhileTheyLive) {
  auto* gmGo = engine::GameObject::Create("GameManager");
  auto* save = gmGo->AddComponent<SaveManager>();
  ApplyContentSchema(*save);
  save->syncWrites = false;
  // The manager finds the input manager on its own object.
  auto* im = gmGo->AddComponent<InputManager>();
  // Both input managers share one helper, so the readings below can still be taken from the
  // fixture's own.
  im->mobileInputHelper = helper;
  gmGo->AddComponent<GameManager>();
  auto* pad = engine::GameObject::Create("Arrows");
  auto* arrows = pad->AddComponent<MinigameMobileInput>();
  arrows->leftButton = MakeButton("Left", pad);
  arrows->rightButton = MakeButton("Right", pad);
  arrows->upButton = MakeButton("Up", pad);
  arrows->downButton = MakeButton("Down", pad);
  Frame(2);
  // Only one source feeds the directions at a time: when the arrows subscribe, the joystick's
  // helper steps back.
  ASSERT_TRUE(arrows->IsSubscribed());
  EXPECT_FALSE(helper->IsSubscribed());

  // Left and right are held together and give -1. Down alone gives -1 on the vertical axis, until
  // up is pressed as well and turns it to 1.
  arrows->leftButton->OnPointerDown(Press());
  arrows->rightButton->OnPointerDown(Press());
  arrows->downButton->OnPointerDown(Press());
  Frame();
  EXPECT_FLOAT_EQ(input->GetAxisRaw("horizontal"), -1.0f);  // left wins
  EXPECT_FLOAT_EQ(input->GetAxisRaw("vertical"), -1.0f);
  arrows->upButton->OnPointerDown(Press());
  Frame();
  EXPECT_FLOAT_EQ(input->GetAxisRaw("vertical"), 1.0f);  // up wins

  // Destroying the arrows hands the feed back within the same call; without that the joystick
  // would stay dead after a minigame.
  world().DestroyImmediate(pad);
  EXPECT_TRUE(helper->IsSubscribed());
}

// The prefab's on-screen controls, driven by real touches through the pointer routing.
class PrefabControlsTest : public GameTest {
 protected:
  // The screen size and the pointer routing must be in place before the scene's controls get
  // touches, since the positions in the test are screen pixels. The load is checked with EXPECT
  // because gtest's ASSERT macros cannot be used in a constructor.
  PrefabControlsTest() {
    fennow::RegisterGameTypes();
    // What the platform does when it opens: the screen, and pointers routed to the interface.
    engine::Graphics::SetScreenSize(1280, 720);
    engine::PointerRouter::Reset();
    engine::PointerRouter::Install();
    engine::InputSystem::Get().SetTouchScreenPresent(true);  // a phone
    EXPECT_TRUE(engine::SceneManager::Get().LoadScene("CoreSmoke"));
    Frame(30);  // the layer fades in once the hero may move
  }
  // Asks the scene's own game manager each time, as this fixture builds no input manager itself.
  InputManager* input() { return GameManager::Instance()->InputManager; }
};

TEST_F(PrefabControlsTest, TheJoystickAndPauseButtonWorkWithTouchesAndTheMouse) {
  // The joystick's base is pinned 190 units from the bottom-left corner: screen (190, 530).
  InputSystem::Get().InjectTouch(1, {190 + 70, 530}, true);
  Frame();
  // The finger is 70 to the right of the centre and level with it, so only the horizontal axis
  // moves.
  EXPECT_GT(input()->GetAxisRaw("horizontal"), 0.5f);
  EXPECT_FLOAT_EQ(input()->GetAxisRaw("vertical"), 0.0f);
  // The same finger, dragged to 70 below the centre without being lifted.
  InputSystem::Get().InjectTouchMove(1, {190, 530 + 70});
  Frame();
  EXPECT_LT(input()->GetAxisRaw("vertical"), -0.5f);  // screen y runs down
  InputSystem::Get().InjectTouch(1, {190, 600}, false);
  Frame();
  // Lifting the finger brings the stick back to the centre.
  EXPECT_FLOAT_EQ(input()->GetAxisRaw("vertical"), 0.0f);

  // The pause button, top-left, with the mouse.
  InputSystem::Get().InjectMouseMove({96, 90});
  InputSystem::Get().InjectMouseButton(engine::MouseButton::Left, true);
  Frame();
  // The mouse reaches the on-screen button too, even with a touch screen present.
  EXPECT_TRUE(input()->GetButtonDown(InputAction::Pause));
  InputSystem::Get().InjectMouseButton(engine::MouseButton::Left, false);
  Frame();
  EXPECT_FALSE(input()->GetButton(InputAction::Pause));
  EXPECT_FALSE(input()->GetButton(InputAction::Confirm));  // the hero may move: a tap is no Confirm
}

}  // namespace
}  // namespace gametest
