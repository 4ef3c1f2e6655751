#pragma once
// The platform's social service for achievements and leaderboards. The desktop one logs every
// report and keeps the achievements it was told about in a file of the data folder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fennow {

class SocialService {
 public:
  virtual ~SocialService() = default;
  virtual void Authenticate(std::function<void(bool)> done) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void ReportScore(long long score, const std::string& board, std::function<void(bool)> done) = 0;
  virtual void ReportProgress(const std::string& achievement, double progress, std::function<void(bool)> done) = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual std::vector<std::string> LoadAchievements() = 0;

  static SocialService& Current();
  static void SetCurrent(std::unique_ptr<SocialService> service);  // null: the desktop one
};

class DesktopSocialService : public SocialService {
 public:
  static constexpr const char* kFileName = "achievements.json";
  void Authenticate(std::function<void(bool)> done) override;
  bool IsAuthenticated() const override { return authenticated; }
  void ReportScore(long long score, const std::string& board, std::function<void(bool)> done) override;
  void ReportProgress(const std::string& achievement, double progress, std::function<void(bool)> done) override;
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI() override;
  std::vector<std::string> LoadAchievements() override;

 private:
  static std::string FilePath();
  bool authenticated = false;
};

}  // namespace fennow
