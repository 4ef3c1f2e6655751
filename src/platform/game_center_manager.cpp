/*
 * Sends scores and achievement progress to the social service and logs the outcome in its
 * callbacks. An accepted achievement goes on to ProcessAuthentication, which opens the
 * achievements view one second later through a routine. Sign-in and the leaderboard view depend on
 * kIsIos and do nothing while it is false.
 */
#include "src/platform/game_center_manager.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"
#include "src/platform/social_service.h"

namespace fennow {

namespace {
// Only the iOS build signs the local player in and opens the service's leaderboard.
constexpr bool kIsIos = false;
}  // namespace

// Tries the remembered pointer, then a scene object named "GameCenter", then a new object. A
// "GameCenter" object without this component also leads to a new one.
GameCenterManager* GameCenterManager::GetInstance() {
  if (instance) return instance;
  if (engine::GameObject* go = engine::World::Get().Find("GameCenter"))
    instance = go->GetComponent<GameCenterManager>();
  if (!instance) instance = engine::GameObject::Create("GameCenterManager")->AddComponent<GameCenterManager>();
  return instance;
}

void GameCenterManager::Start() {
  // Covers a component placed in a scene that starts before anyone calls GetInstance; an instance
  // already recorded is kept.
  if (!instance) instance = this;
  if (kIsIos) SocialService::Current().Authenticate([](bool) {});
  engine::DontDestroyOnLoad(gameObject());
}

void GameCenterManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameCenterManager::ReportScores(long long score, const std::string& id) {
  SocialService::Current().ReportScore(score, id, [](bool ok) {
    engine::Log::Info(ok ? "[GameCenterManager] 提交排行榜成功！" : "[GameCenterManager] 提交排行榜失败！");
  });
}

void GameCenterManager::ReportProcess(const std::string& achievementId, double progress) {
  // The result may arrive after this component is gone. The Ref then yields null and only the log
  // line runs, where a captured this would dangle.
  engine::Ref<GameCenterManager> self(this);
  SocialService::Current().ReportProgress(achievementId, progress, [self](bool ok) {
    if (!ok) {
      engine::Log::Info("[GameCenterManager] 提交成就失败");
      return;
    }
    if (GameCenterManager* m = self.Get()) m->ProcessAuthentication(true);
    engine::Log::Info("[GameCenterManager] 成就完成！");
  });
}

void GameCenterManager::ShowLeaderboard() {
  if (kIsIos && SocialService::Current().IsAuthenticated()) SocialService::Current().ShowLeaderboardUI();
}

// Starts the delayed view on success, so each accepted ReportProcess call starts its own routine.
void GameCenterManager::ProcessAuthentication(bool success) {
  if (!success) {
    engine::Log::Info("[GameCenterManager] 登录失败");
    return;
  }
  engine::Log::Info("[GameCenterManager] 登录成功");
  StartRoutine(showAchievementsLater());
}

engine::Routine GameCenterManager::showAchievementsLater() {
  co_await engine::WaitForSeconds(1);
  // The view opens before the list is checked; an empty list only adds a log line.
  SocialService::Current().ShowAchievementsUI();
  if (SocialService::Current().LoadAchievements().empty()) engine::Log::Info("[GameCenterManager] 后台没有配置成就");
}

engine::Routine GameCenterManager::DelayTime() { co_await engine::WaitForSeconds(10); }

}  // namespace fennow
