#include "src/platform/social_service.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace fennow {

namespace {
std::unique_ptr<SocialService>& Slot() {
  static std::unique_ptr<SocialService> slot;
  return slot;
}
}  // namespace

SocialService& SocialService::Current() {
  if (!Slot()) Slot() = std::make_unique<DesktopSocialService>();
  return *Slot();
}
void SocialService::SetCurrent(std::unique_ptr<SocialService> service) { Slot() = std::move(service); }

std::string DesktopSocialService::FilePath() { return engine::Files::Join(engine::Files::DataDir(), kFileName); }

void DesktopSocialService::Authenticate(std::function<void(bool)> done) {
  authenticated_ = true;
  engine::Log::Info("[SocialService] Local player signed in (desktop)");
  if (done) done(true);
}

void DesktopSocialService::ReportScore(long long score, const std::string& board, std::function<void(bool)> done) {
  engine::Log::Info("[SocialService] Score " + std::to_string(score) + " on " + board);
  if (done) done(true);
}

void DesktopSocialService::ReportProgress(const std::string& achievement, double progress, std::function<void(bool)> done) {
  if (achievement.empty() || !std::isfinite(progress)) {
    engine::Log::Warning("[SocialService] Achievement report refused: empty id or bad progress");
    if (done) done(false);
    return;
  }
  nlohmann::json store = nlohmann::json::object();
  if (auto text = engine::Files::ReadText(FilePath(), 256 * 1024)) {
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_object()) store = std::move(parsed);
  }
  double clamped = progress < 0 ? 0 : progress > 100 ? 100 : progress;
  store[achievement] = clamped;
  bool ok = engine::Files::WriteAtomic(FilePath(), store.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
  engine::Log::Info("[SocialService] Achievement " + achievement + " at " + std::to_string(clamped) + "%");
  if (done) done(ok);
}

void DesktopSocialService::ShowAchievementsUI() { engine::Log::Info("[SocialService] Achievements screen (desktop: none)"); }
void DesktopSocialService::ShowLeaderboardUI() { engine::Log::Info("[SocialService] Leaderboard screen (desktop: none)"); }

std::vector<std::string> DesktopSocialService::LoadAchievements() {
  std::vector<std::string> out;
  if (auto text = engine::Files::ReadText(FilePath(), 256 * 1024)) {
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_object())
      for (auto it = parsed.begin(); it != parsed.end(); ++it) out.push_back(it.key());
  }
  return out;
}

}  // namespace fennow
