/*
 * Runs the main menu up to the load of a game scene. Start picks the item list by platform and
 * save file; Update turns input into a highlight move or a call to ExecuteMenuAction, which
 * ItemPressed also reaches. Three flags gate the input: locked holds back confirms and presses
 * during the opening, inFocus is cleared when a prompt or window takes over, and leaving is set
 * during a scene load. Continue and the new-game path both end in fadeAndLoadScene, which gives
 * the menu its input back if loading fails.
 */
#include "src/ui/main_menu_handler.h"

#include <exception>

#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "src/core/global_flags.h"
#include "src/core/notice.h"
#include "src/core/preference_manager.h"
#include "src/core/save_file.h"
#include "src/core/save_manager.h"
#include "src/platform/toast_mgr.h"
#include "src/ui/main_menu_item.h"
#include "src/ui/modal_window_base.h"
#include "src/ui/my_utilities.h"
#include "src/ui/named_call.h"
#include "src/ui/pop_up_prompt.h"
#include "src/ui/ui_input_manager.h"

namespace fennow::MainMenu {

using GameManagement::GlobalFlags;

namespace {
std::string SavePath() { return engine::Files::Join(engine::Files::DataDir(), GlobalFlags::SAVE_FILE_NAME); }
}  // namespace

// Null stands both for an index outside the list and for a reference whose item is gone, so
// callers need only one test before they use the result.
MainMenuItem* MainMenuHandler::Item(int i) const {
  if (i < 0 || i >= static_cast<int>(currentMenuItems.size())) return nullptr;
  return currentMenuItems[static_cast<std::size_t>(i)].Get();
}

void MainMenuHandler::Sound(const char* clip) { UI::PlayNamedSound(audioSourceHandler, clip); }

void MainMenuHandler::Start() {
  // A save that cannot be read is put aside first, and the player hears where it went.
  if (auto aside = GameManagement::SaveSystem::SaveManager::SetAsideUnreadableSave()) {
    unreadableSaveStays = !aside->copied;
    NimbSDK::ToastMgr::Notify(
        GameManagement::Notice::Line(aside->copied ? "save_unreadable" : "save_unreadable_kept", aside->kept));
  }
  // Tested after the unreadable save has been dealt with, because the answer picks between two
  // sets of item lists. Within a set, console is checked before mobile, and the desktop list is
  // what remains.
  const bool hasSave = engine::Files::Exists(SavePath());
  if (hasSave)
    currentMenuItems = GlobalFlags::IS_ON_CONSOLE() ? existingMenuConsole
                       : GlobalFlags::IS_MOBILE()   ? existingSaveMobile
                                                    : existingSaveMenu;
  else
    currentMenuItems = GlobalFlags::IS_ON_CONSOLE() ? noSaveGameMenuConsole
                       : GlobalFlags::IS_MOBILE()   ? noSaveGameMenuMobile
                                                    : noSaveGameMenu;

  // A missing preferences file is passed over silently, while one that fails to load is logged. In
  // both cases the music keeps the volume it already has.
  if (engine::Files::Exists(UI::PreferenceManager::FilePath())) {
    try {
      UI::Preferences prefs = UI::PreferenceManager::LoadPreferences();
      if (engine::AudioSource* music = musicSource.Get()) music->volume = prefs.MusicVolume;
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("[MainMenuHandler] Preferences not read: ") + e.what());
    }
  }

  if (engine::InputSystem* input = engine::InputSystem::TryGet()) player = input->actions().GetPlayer(0);
  audioSourceHandler = gameObject();
  lastMousePosition = UI::CurrentPointerPosition();
  if (engine::CanvasGroup* white = whiteFade.Get())
    engine::Tweens::Float([white] { return white->alpha; }, [white](float a) { white->alpha = a; }, 0, fadeDuration)
        .SetEase(fadeTween);

  if (GlobalFlags::IS_MOBILE()) {
    if (engine::SpriteRenderer* l = logo.Get()) {
      engine::Transform* t = l->transform();
      engine::Vec3 s = t->localScale();
      // The factors apply to the current scale, so 1 becomes 1.3 and a second run would make it
      // 1.69. This has to happen once per menu.
      t->SetLocalScale({s.x * 1.3f, s.y * 1.3f, s.z * 1.3f});
      engine::Vec3 p = t->position();
      t->SetPosition({p.x + 120, p.y - 60, p.z});
    }
    if (UI::PopUpPrompt* prompt = newGamePrompt.Get()) {
      engine::Vec3 s = prompt->transform()->localScale();
      prompt->transform()->SetLocalScale({s.x * 2.5f, s.y * 2.5f, s.z * 2.5f});
    }
    // Mobile has no press-any-button step, so both gates open here instead of waiting for a pause
    // and a press.
    inPreMenu = false;
    locked = false;
    if (engine::TextLabel* label = pressAnyButton.Get()) {
      engine::Destroy(label->gameObject());
      pressAnyButton.Reset();
    }
    StartRoutine(fadeInMenuElements());
  }
  StartRoutine(pressAnyButtonRoutine());
}

// locked stays set through the pause, so early presses do nothing. The pulse repeats without end
// (-1 loops), which is why its handle is kept for Update to kill.
engine::Routine MainMenuHandler::pressAnyButtonRoutine() {
  co_await engine::WaitForSeconds(pauseBeforeAnyButton);
  if (engine::TextLabel* label = pressAnyButton.Get())
    pulse = engine::Tweens::Fade(label, 1, anyButtonTweenDuration)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
  locked = false;
}

engine::Routine MainMenuHandler::fadeInMenuElements() {
  if (engine::SpriteRenderer* l = logo.Get()) engine::Tweens::Fade(l, 1, logoFadeInDuration).SetEase(menuItemEase);
  for (int i = 0; i < static_cast<int>(currentMenuItems.size()); ++i) {
    co_await engine::WaitForSeconds(timeBetweenMenuItemFade);
    MainMenuItem* item = Item(i);
    // Skipped after the wait, so an absent item still takes up its time slot.
    if (!item) continue;
    item->gameObject()->SetActive(true);
    if (i == selectedMenuItem && !isUsingMouse) {
      if (item->text) item->text->color.a = 0.1f;
      item->SetSelected();
    } else {
      item->FadeToOriginalAlpha(menuItemFadeDuration, menuItemEase);
    }
  }
  if (engine::GameObject* tab = newsletterTab.Get())
    engine::Tweens::LocalMove(tab->transform(), newsletterHiddenPosition, logoFadeInDuration * 0.5f)
        .SetEase(menuItemEase);
  // The fades above are started without being awaited; this wait keeps the routine running until
  // the last item's fade has had its time.
  co_await engine::WaitForSeconds(menuItemFadeDuration);
}

// The sign is turned round: the positive button gives -1, which Update adds to the index and so
// moves towards the start of the list. If both go down in one frame, the positive one wins.
int MainMenuHandler::AxisReading(const char* action) const {
  if (!player) return 0;
  if (player->GetPositiveButtonDown(action)) return -1;
  if (player->GetNegativeButtonDown(action)) return 1;
  return 0;
}

void MainMenuHandler::Update() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  const bool anyDown = (player && player->GetAnyButtonDown()) || (input && input->keyboard().AnyDown());
  if (!locked && inPreMenu && anyDown) {
    inPreMenu = false;
    // Killed before the fade-out starts, as both tweens drive the alpha of the same label.
    pulse.Kill();
    if (engine::TextLabel* label = pressAnyButton.Get())
      engine::Tweens::Fade(label, 0, 0.5f).SetEase(engine::Ease::OutSine);
    Sound("click");
    // Ends the frame here so that the same press is not also taken as a confirm further down.
    return;
  }
  if (!inFocus || leaving) return;
  const int vertical = AxisReading("Move Vertical");
  const int horizontal = AxisReading("Move Horizontal");
  // Any button of the player confirms unless it was a direction in this frame. In mouse mode the
  // next line replaces that answer, and only the left button counts.
  bool confirm = player && player->GetAnyButtonDown() && vertical == 0 && horizontal == 0;
  if (isUsingMouse && input) confirm = input->PointerButtonDown(engine::MouseButton::Left);
  if (confirm && !locked) {
    // Nothing highlighted (the pointer took the highlight away): the first confirm brings it back.
    bool anySelected = false;
    for (const auto& r : currentMenuItems)
      if (MainMenuItem* item = r.Get(); item && item->IsSelected()) anySelected = true;
    if (!anySelected) {
      if (MainMenuItem* item = Item(selectedMenuItem)) item->SetSelected();
      return;
    }
    std::vector<engine::Ref<MainMenuItem>> items = currentMenuItems;
    for (const auto& r : items) {
      MainMenuItem* item = r.Get();
      // Focus is tested again for each item: an action that hands the input to a prompt or window
      // clears it, so a second highlighted item would not fire as well.
      if (item && item->IsSelected() && inFocus) ExecuteMenuAction(item->MenuAction());
    }
    return;
  }
  const int count = static_cast<int>(currentMenuItems.size());
  if (vertical != 0 && count > 0) {
    if (MainMenuItem* item = Item(selectedMenuItem)) item->Unselect();
    selectedMenuItem += vertical;
    // The selection wraps round at both ends. With four items, -1 becomes 3 and 4 becomes 0.
    if (selectedMenuItem < 0) selectedMenuItem = count - 1;
    else if (selectedMenuItem >= count) selectedMenuItem = 0;
    if (MainMenuItem* item = Item(selectedMenuItem)) item->SetSelected();
  }
}

void MainMenuHandler::ExecuteMenuAction(MainMenuAction action) {
  switch (action) {
    case MainMenuAction::StartGame:
      Sound("start_game");
      if (UI::PopUpPrompt* p = newGameHintPrompt.Get()) p->FadeInAndSetFocused();
      inFocus = false;
      break;
    case MainMenuAction::Exit: Exit(); break;
    case MainMenuAction::Continue: Continue(); break;
    case MainMenuAction::Options: Options(); break;
    case MainMenuAction::NewGame:
      Sound("click");
      if (UI::PopUpPrompt* p = newGamePrompt.Get()) p->FadeInAndSetFocused();
      inFocus = false;
      break;
  }
}

// Takes a press aimed at one item, under the same gates as a confirm in Update. An item outside
// the current list is ignored, because the loop then finds no index to select.
void MainMenuHandler::ItemPressed(MainMenuItem* item) {
  if (!item || locked || !inFocus || leaving) return;
  for (int i = 0; i < static_cast<int>(currentMenuItems.size()); ++i) {
    if (Item(i) != item) continue;
    // The old highlight goes first, so that two items are not left selected for the next confirm
    // to find.
    if (MainMenuItem* old = Item(selectedMenuItem); old && old != item) old->Unselect();
    selectedMenuItem = i;
    // It keeps the highlight, so Enter afterwards means the same item.
    if (!item->IsSelected()) item->SetSelected();
    ExecuteMenuAction(item->MenuAction());
    return;
  }
}

void MainMenuHandler::StartGame() {
  Sound("start_game");
  if (UI::PopUpPrompt* p = newGameHintPrompt.Get()) p->FadeInAndSetFocused();
  inFocus = false;  // the hint takes the input until it loads the game
}

void MainMenuHandler::NewGame() {
  Sound("click");
  if (UI::PopUpPrompt* p = newGamePrompt.Get()) p->FadeInAndSetFocused();
  inFocus = false;
}

// The scene name is settled before the focus is given up and the fade begins, so a save that
// cannot be used costs the player nothing but the click.
void MainMenuHandler::Continue() {
  if (engine::GameObject* l = loadGame.Get()) l->SetActive(true);
  Sound("start_game");
  std::string scene = lastScene();
  if (scene.empty()) {
    // The save cannot be read: nothing is loading after all, and the menu keeps its focus.
    if (engine::GameObject* l = loadGame.Get()) l->SetActive(false);
    return;
  }
  inFocus = false;
  StartRoutine(fadeAndLoadScene(scene));
}

void MainMenuHandler::Options() {
  // A press is ignored while one of the options windows is still fading out, so a new fade-in does
  // not start on top of it.
  for (const auto* w : {&optionsWindowPC, &optionsWindowConsole, &optionsWindowMobile})
    if (UI::ModalWindowBase* win = w->Get(); win && win->IsFadingOut) return;
  UI::ModalWindowBase* window = GlobalFlags::IS_ON_CONSOLE() ? optionsWindowConsole.Get()
                                : GlobalFlags::IS_MOBILE()   ? optionsWindowMobile.Get()
                                                             : optionsWindowPC.Get();
  if (!window) {
    engine::Log::Warning("[MainMenuHandler] No options window for this platform.");
    return;  // keep the focus: nothing would ever hand it back
  }
  Sound("click");
  inFocus = false;
  window->StartRoutine(window->fadeInAndSetFocused());
}

void MainMenuHandler::Exit() {
  Sound("click");
  engine::Device::Quit();
}

// Middle step of the new-game hints: the first prompt gives way to the second, and CloseHintPanel
// then starts the load. Either prompt may be unassigned and is then skipped.
void MainMenuHandler::ShowHintPanel() {
  UI::PopUpPrompt* first = newGameHintPrompt.Get();
  if (first) {
    first->HintFadeOutAndUnfocus();
    first->gameObject()->SetActive(false);
  }
  if (UI::PopUpPrompt* second = newGameHint2Prompt.Get()) {
    second->gameObject()->SetActive(true);
    second->FadeInAndSetFocused();
  }
}

void MainMenuHandler::CloseHintPanel() {
  if (UI::PopUpPrompt* second = newGameHint2Prompt.Get()) {
    second->Unfocus();
    Sound("start_game");
    second->gameObject()->SetActive(false);
  }
  // Outside the test above, so the intro scene loads even when there is no second hint to close.
  StartRoutine(fadeAndLoadScene(introScene));
}

void MainMenuHandler::DeleteSaveFileAndStartNewGame() {
  if (UI::PopUpPrompt* p = newGamePrompt.Get()) p->Unfocus();
  // A damaged save that could not be copied aside is never deleted: the new game plays unsaved.
  if (!unreadableSaveStays) engine::Files::Remove(SavePath());
  Sound("start_game");
  StartRoutine(fadeAndLoadScene(introScene));
}

void MainMenuHandler::openUrl() { engine::Device::OpenUrl(storePageUrl); }

// Returns an empty string for every failure: unreadable file, text that does not parse, or a scene
// that is blank or unknown. Continue relies on that to stop before any fade, so each path logs its
// own cause here.
std::string MainMenuHandler::lastScene() {
  auto text = engine::Files::ReadText(SavePath(), GameManagement::SaveSystem::SaveManager::kMaxFileBytes);
  if (!text) {
    engine::Log::Error("[MainMenuHandler] The save file cannot be read; nothing to continue.");
    return {};
  }
  try {
    GameManagement::SaveSystem::SaveFile save = GameManagement::SaveSystem::SaveFile::FromJson(*text, SavePath());
    if (save.LastScene.empty() || !engine::SceneManager::SceneExists(save.LastScene)) {
      engine::Log::Error("[MainMenuHandler] The save file names no scene to continue in: '" + save.LastScene + "'");
      return {};
    }
    return save.LastScene;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[MainMenuHandler] The save file cannot be parsed: ") + e.what());
    return {};
  }
}

// The scene name is taken by value because the routine outlives the call that started it; a
// reference to the caller's string would dangle after the first wait.
engine::Routine MainMenuHandler::fadeAndLoadScene(std::string scene) {
  leaving = true;
  // Read before the fade pulls the volume down. Music at 0.6 fades to 0 and, if the load fails,
  // returns to 0.6; without a source the 1.0 goes unused.
  const float musicWas = musicSource.Get() ? musicSource.Get()->volume : 1.0f;
  if (engine::AudioSource* music = musicSource.Get())
    StartRoutine(Tools::MyUtilities::FadeAudioSource(music, fadeDuration, 0, "fadeAndLoadScene"));
  // Awaited, unlike the music fade, so loading begins only once the screen is white. Without a
  // canvas group it begins at once.
  if (engine::CanvasGroup* white = whiteFade.Get())
    co_await engine::Tweens::Float([white] { return white->alpha; }, [white](float a) { white->alpha = a; }, 1,
                                   fadeDuration)
        .SetEase(fadeTween);
  engine::SceneLoadHandle load = engine::SceneManager::Get().LoadSceneAsync(scene);
  co_await load;
  if (!load || load->failed) {
    // The menu comes back from under the white: the player may try something else.
    engine::Log::Error("[MainMenuHandler] Could not load scene '" + scene + "' (" + (load ? load->error : "") +
                       "); staying in the menu.");
    // Both flags must be restored: Update and ItemPressed return early while leaving is set or
    // inFocus is clear, and the menu would stay visible but dead.
    leaving = false;
    inFocus = true;
    if (engine::GameObject* l = loadGame.Get()) l->SetActive(false);
    if (engine::CanvasGroup* white = whiteFade.Get())
      engine::Tweens::Float([white] { return white->alpha; }, [white](float a) { white->alpha = a; }, 0, fadeDuration)
          .SetEase(fadeTween);
    if (engine::AudioSource* music = musicSource.Get())
      StartRoutine(Tools::MyUtilities::FadeAudioSource(music, fadeDuration, musicWas, "fadeAndLoadScene"));
  }
}

}  // namespace fennow::MainMenu
