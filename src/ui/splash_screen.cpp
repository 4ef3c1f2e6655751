/*
 * Plays the logo and the auto-save notice in a routine, then loads the main menu. Awake() finds
 * the components, decides whether skipping is allowed and starts the routine. From then on two
 * paths lead to LoadMainMenu(): the end of the routine, and a press seen by Update(). The leaving
 * flag lets the first of them win.
 */
#include "src/ui/splash_screen.h"

#include <exception>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "src/core/global_flags.h"
#include "src/core/preference_manager.h"

namespace fennow::MainMenu {

namespace {
// Multiplies the current scale, so repeated calls add up: 1.6 applied twice gives 2.56. A null
// object is ignored.
void Enlarge(engine::GameObject* go, float by) {
  if (!go) return;
  engine::Vec3 s = go->transform()->localScale();
  go->transform()->SetLocalScale({s.x * by, s.y * by, s.z * by});
}
}  // namespace

void SplashScreen::Awake() {
  if (engine::GameObject* go = larkspurLogo.Get()) larkspurSprite = go->GetComponent<engine::SpriteRenderer>();
  if (engine::GameObject* go = quenbyLogo.Get()) quenbySprite = go->GetComponent<engine::SpriteRenderer>();
  if (engine::GameObject* go = OrvikLogo.Get()) orvikImage = go->GetComponent<engine::Image>();
  if (GameManagement::GlobalFlags::IS_MOBILE()) {
    Enlarge(larkspurLogo.Get(), 1.6f);
    Enlarge(quenbyLogo.Get(), 1.6f);
    if (engine::TextLabel* t = autoSaveText.Get()) Enlarge(t->gameObject(), 1.6f);
  }
  // A start after the first one: the preferences file is there (the first splash leaves it).
  skippable = engine::Files::Exists(UI::PreferenceManager::FilePath());
  // Started last, because splashSequence() tests orvikImage, which is looked up above.
  StartRoutine(splashSequence());
}

void SplashScreen::Update() {
  if (!skippable || leaving) return;
  engine::InputSystem* input = engine::InputSystem::TryGet();
  if (!input) return;
  engine::InputPlayer* player = input->actions().GetPlayer(0);
  const bool any = input->keyboard().AnyDown() || input->pointers().AnyDown() ||
                   input->PointerButtonDown(engine::MouseButton::Left) || (player && player->GetAnyButtonDown());
  if (any) LoadMainMenu();
}

void SplashScreen::LoadMainMenu() {
  // After a skip the routine may still reach its end; this keeps it from loading the scene a
  // second time.
  if (leaving) return;
  leaving = true;
  // The first start leaves the preferences file (with the defaults) behind, so the next splash
  // can be skipped.
  if (!engine::Files::Exists(UI::PreferenceManager::FilePath())) {
    // A failure to write the preferences is only logged, so it cannot keep the player from the
    // menu.
    try {
      UI::PreferenceManager::LoadPreferences();
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("[SplashScreen] Preferences not written: ") + e.what());
    }
  }
  // On failure leaving is cleared, so a routine still running can try once more at its end, while
  // skippable is turned off so that presses no longer trigger further attempts.
  if (!engine::SceneManager::Get().LoadScene(mainMenuScene)) {
    engine::Log::Error("[SplashScreen] Could not load the main menu scene '" + mainMenuScene + "'");
    leaving = false;
    skippable = false;
  }
}

engine::Routine SplashScreen::splashSequence() {
  // With the default times each part takes 0.8 + 1.5 + 0.8 = 3.1 seconds; a missing logo or notice
  // drops its part and the sequence moves on.
  if (orvikImage) {
    co_await engine::Tweens::Fade(orvikImage, 1, logoFadeDuration).SetEase(tweenType);
    co_await engine::WaitForSeconds(logoStayTime);
    co_await engine::Tweens::Fade(orvikImage, 0, logoFadeDuration).SetEase(tweenType);
  }
  if (engine::TextLabel* t = autoSaveText.Get()) {
    co_await engine::Tweens::Fade(t, 1, logoFadeDuration).SetEase(tweenType);
    co_await engine::WaitForSeconds(logoStayTime);
    co_await engine::Tweens::Fade(t, 0, logoFadeDuration).SetEase(tweenType);
  }
  LoadMainMenu();
}

}  // namespace fennow::MainMenu
