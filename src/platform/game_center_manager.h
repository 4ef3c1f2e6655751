/*
 * Declares a component reached through GetInstance that passes scores and achievement progress to
 * the social service.
 */
#pragma once
// GameCenterManager: achievements and the leaderboard on the platform's social service.

#include <string>

#include "engine/object/component.h"

namespace engine {
// A declaration is enough here because Routine appears only as a return type.
class Routine;
}

namespace fennow {

class GameCenterManager : public engine::Component {
 public:
  // Used by SaveScores alone; ReportScores takes its board id from the caller.
  std::string leaderboardID = "zolmtime";

  static GameCenterManager* GetInstance();
  void SaveScores(long long score) { ReportScores(score, leaderboardID); }
  void ReportScores(long long score, const std::string& id);
  void ReportProcess(const std::string& achievementId, double progress);
  void ShowLeaderboard();
  void setReportProcess(const std::string&) {}
  void ProcessAuthentication(bool success);

  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine showAchievementsLater();
  engine::Routine DelayTime();
  // Set by GetInstance or Start, and cleared by OnDestroy of the same component.
  static inline GameCenterManager* instance = nullptr;
};

}  // namespace fennow
