/*
 * Runs scene changes as coroutines: close a full-screen curtain, load the scene, open the curtain
 * again. The public transition calls only start a routine and return; the hero and colour variants
 * wrap FadeAndLoadScene and do their extra work once it has ended. A failed load goes through
 * StayInThisScene, which gives the player control again in the current scene. Pointers to the
 * curtain are fetched anew after a load instead of being kept across it. All fades share
 * fadeDuration, which the colour variant changes for the length of its own transition.
 */
#include "src/core/scene_transition_manager.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/follow_camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "src/core/game_manager.h"
#include "src/core/local_manager.h"
#include "src/core/save_manager.h"
#include "src/world/interaction/interaction_manager.h"
#include "src/world/player/player_controller.h"

namespace fennow::GameManagement {

namespace {
constexpr const char* kHeroName = "Fennow";
constexpr const char* kMapName = "Map";

engine::SpriteRenderer* HeroSprite(engine::GameObject* hero) {
  return hero ? hero->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}
}  // namespace

// Null when crossFade is empty or its group holds no image, so callers test the result each time.
engine::Image* SceneTransitionManager::CurtainImage() const {
  engine::CanvasGroup* group = crossFade.Get();
  return group ? group->gameObject()->GetComponentInChildren<engine::Image>(true) : nullptr;
}

void SceneTransitionManager::Start() { StartRoutine(FadeInFirstScene()); }

engine::Routine SceneTransitionManager::FadeInFirstScene() {
  GameManager* gm = GameManager::Instance();
  // The saved spot only makes sense in the scene it was saved in. This runs before the curtain
  // test, so a missing curtain does not stop the hero from being placed.
  if (gm && gm->SaveManager && engine::SceneManager::Get().ActiveSceneName() == gm->SaveManager->LastScene())
    SetFennowToSavedPosition();
  engine::CanvasGroup* group = crossFade.Get();
  if (!group) {
    engine::Log::Error("[SceneTransitionManager] No curtain: set crossFade to the fade group in 'CrossFade'.");
    co_return;
  }
  // The curtain is opaque at once and stays so for two frame ends before the fade starts.
  group->alpha = 1;
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  co_await engine::Tweens::Float(&group->alpha, 0, fadeDuration).SetEase(tweenEase).SetLink(group);
  // Recoloured only when fully transparent, so the change is not seen; later fades then start from
  // black.
  if (engine::Image* image = CurtainImage()) image->color = engine::Color::Black();
}

void SceneTransitionManager::SetFennowToSavedPosition() {
  engine::GameObject* hero = engine::World::Get().Find(kHeroName);
  if (!hero) return;
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->SaveManager) return;
  const SaveSystem::SaveManager& save = *gm->SaveManager;
  // Set before the position test below, so the facing is restored even when no position was
  // stored.
  if (engine::SpriteRenderer* sprite = HeroSprite(hero)) sprite->flipX = save.LastFlipped();
  engine::Vec3 saved = save.LastPosition();
  if (saved == engine::Vec3{}) return;  // nothing was stored: the scene's own spot
  engine::Vec3 now = hero->transform()->position();
  // Depth stays the scene's: saved (3, 5, 9) with the hero at z = -1 gives (3, 5, -1).
  hero->transform()->SetPosition({saved.x, saved.y, now.z});
}

void SceneTransitionManager::TransitionToScene(const std::string& scene) { StartRoutine(FadeAndLoadScene(scene)); }

void SceneTransitionManager::TransitionToScene(const std::string& scene, engine::Color fadeColor, float duration) {
  StartRoutine(FadeAndLoadSceneWithColor(scene, fadeColor, duration));
}

void SceneTransitionManager::TransitionFennowToScene(const std::string& scene, engine::Vec3 targetPosition,
                                                     bool beginFlipped) {
  StartRoutine(FadeAndLoadSceneWithFennow(scene, targetPosition, beginFlipped));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Routine SceneTransitionManager::FadeAndLoadScene(std::string scene) {
  engine::CanvasGroup* group = crossFade.Get();
  if (!group) {
    engine::Log::Error("[SceneTransitionManager] No curtain: set crossFade to the fade group in 'CrossFade'.");
    co_return;
  }
  // A scene that is not there at all is known before the curtain falls.
  if (!engine::SceneManager::SceneExists(scene)) {
    StayInThisScene(scene, "there is no scene file for it");
    co_return;
  }
  // Waiting here keeps the load from starting before the curtain is closed.
  co_await engine::Tweens::Float(&group->alpha, 1, fadeDuration).SetEase(tweenEase).SetLink(group);
  // Every running tween stops, but only once the new scene is sure to come: a scene that fails
  // to load leaves this one as it was, moving leaves and pulsing signs included.
  engine::SceneManager& scenes = engine::SceneManager::Get();
  engine::ListenerId stopTweens = scenes.switching.Subscribe([](const std::string&) { engine::Tweens::KillAll(); });
  engine::SceneLoadHandle load = scenes.LoadSceneAsync(scene);
  co_await load;
  // Removed whether or not the load worked, so a later switch does not run this listener again.
  // The scene manager itself may be gone by now, hence TryGet.
  if (engine::SceneManager* still = engine::SceneManager::TryGet()) still->switching.Unsubscribe(stopTweens);
  if (!load || load->failed) {
    StayInThisScene(scene, load && !load->error.empty() ? load->error : "the scene could not be loaded");
    co_return;
  }
  // Not awaited: the routine ends as the fade begins, so a caller waiting for it can still place
  // the hero behind a nearly closed curtain.
  if ((group = crossFade.Get())) engine::Tweens::Float(&group->alpha, 0, fadeDuration).SetLink(group);
}

void SceneTransitionManager::StayInThisScene(const std::string& scene, const std::string& why) {
  const std::string here = engine::SceneManager::Get().ActiveSceneName();
  engine::Log::Error("[SceneTransitionManager] Could not go to the scene '" + scene + "' (" + why + "); staying in '" +
                     here + "'.");
  if (engine::CanvasGroup* group = crossFade.Get())
    engine::Tweens::Float(&group->alpha, 0, fadeDuration).SetEase(tweenEase).SetLink(group);
  if (auto* player = Player::PlayerController::Instance()) player->movementEnabled = true;
  if (auto* local = LocalManager::LocalManager::Instance(); local && local->InteractionManager)
    local->InteractionManager->FinishedInteraction();
  // Raised last, so listeners find movement and interaction already given back; the curtain may
  // still be opening.
  OnTransitionFailed.Raise(scene, why);
}

engine::Routine SceneTransitionManager::FadeAndLoadSceneWithFennow(std::string scene, engine::Vec3 targetPosition,
                                                                   bool beginFlipped) {
  co_await FadeAndLoadScene(scene);
  // FadeAndLoadScene returns no result, so the active scene's name tells the outcome. This also
  // covers its early exit when there is no curtain.
  if (engine::SceneManager::Get().ActiveSceneName() != scene) co_return;  // the load failed
  engine::GameObject* hero = engine::World::Get().Find(kHeroName);
  if (!hero) {
    engine::Log::Error("[SceneTransitionManager] There is no object named 'Fennow' in '" + scene + "' to place.");
    co_return;
  }
  hero->transform()->SetPosition(targetPosition);
  if (engine::SpriteRenderer* sprite = HeroSprite(hero)) sprite->flipX = beginFlipped;
  // The view jumps to the hero instead of gliding there.
  if (auto* rig = engine::World::Get().FindObjectOfType<engine::FollowCamera>()) {
    rig->SetEnabled(false);
    engine::Vec3 at = rig->transform()->position();
    // The camera takes x and y from the target but keeps its own depth.
    rig->transform()->SetPosition({targetPosition.x, targetPosition.y, at.z});
    rig->SetEnabled(true);
  }
}

engine::Routine SceneTransitionManager::FadeAndLoadSceneWithColor(std::string scene, engine::Color fadeColor,
                                                                  float duration) {
  engine::Image* image = CurtainImage();
  engine::Color previousColor = image ? image->color : engine::Color::Black();
  float previousDuration = fadeDuration;
  if (image) image->color = fadeColor;
  fadeDuration = duration;
  co_await FadeAndLoadScene(scene);
  // FadeAndLoadScene does not wait for its last fade, which also lasts this long. With a duration
  // of 2, the old colour returns about 2 seconds after the opening starts, not in the middle of
  // it.
  co_await engine::WaitForSeconds(duration);
  if ((image = CurtainImage())) image->color = previousColor;
  fadeDuration = previousDuration;
}

void SceneTransitionManager::BringUpMap() {
  engine::GameObject* map = engine::World::Get().Find(kMapName);
  if (!map) {
    engine::Log::Error("[SceneTransitionManager] There is no object named 'Map' in this scene.");
    return;
  }
  // The map's own type opens it; found through the registry so the two stay apart.
  engine::ComponentRegistry& reg = engine::Registry();
  engine::Component* mapBase = reg.FindComponent(map, "MapBase");
  const engine::TypeInfo* type = mapBase ? reg.Find(*mapBase) : nullptr;
  const engine::MethodInfo* open = type ? type->FindMethod("TweenInAndOpenMap") : nullptr;
  // A missing component, type or method each ends here as null, so one test covers all three and
  // mapBase is valid for the call below.
  if (!open) {
    engine::Log::Error("[SceneTransitionManager] The 'Map' object has no MapBase that can open.");
    return;
  }
  open->call(*mapBase, {});
}

}  // namespace fennow::GameManagement
