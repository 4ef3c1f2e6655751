/*
 * Keeps achievement progress in a JSON file and answers sign-in, score and screen requests with
 * log lines. One service at a time sits in a static slot, which is filled with the desktop one on
 * first use. Progress is not cached: a report reads the whole file, changes one entry and writes
 * everything back, and a load reads it again. Callbacks run before the reporting call returns.
 */
#include "src/platform/social_service.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace fennow {

namespace {
// The desktop store: achievement id to progress, one flat object.
constexpr engine::JsonLimits kStoreLimits{256 * 1024, 4};

// A missing file gives an empty map without a warning. Members that do not read as a double are
// skipped, so one bad entry does not cost the others.
std::map<std::string, double> ReadStore(const std::string& path) {
  std::map<std::string, double> store;
  if (!engine::Files::Exists(path)) return store;
  engine::JsonReader in(path);
  const engine::JsonValue root = in.ReadFile(path, kStoreLimits) ? in.RootObject() : engine::JsonValue();
  root.ForEachMember([&](std::string_view id, const engine::JsonValue& v) {
    double progress = 0;
    if (v.ReadDouble(&progress)) store[std::string(id)] = progress;
  });
  if (in.HasErrors()) engine::Log::Warning("[SocialService] " + in.Summary() + "; keeping what could be read");
  return store;
}

// The local static is built on first call, so the slot is ready even for a caller that runs during
// static initialisation.
std::unique_ptr<SocialService>& Slot() {
  static std::unique_ptr<SocialService> slot;
  return slot;
}
}  // namespace

SocialService& SocialService::Current() {
  if (!Slot()) Slot() = std::make_unique<DesktopSocialService>();
  return *Slot();
}
// The previous service is destroyed here, so a reference taken from Current() must not be kept
// across this call.
void SocialService::SetCurrent(std::unique_ptr<SocialService> service) { Slot() = std::move(service); }

std::string DesktopSocialService::FilePath() { return engine::Files::Join(engine::Files::DataDir(), kFileName); }

void DesktopSocialService::Authenticate(std::function<void(bool)> done) {
  authenticated = true;
  engine::Log::Info("[SocialService] Local player signed in (desktop)");
  if (done) done(true);
}

void DesktopSocialService::ReportScore(long long score, const std::string& board, std::function<void(bool)> done) {
  engine::Log::Info("[SocialService] Score " + std::to_string(score) + " on " + board);
  if (done) done(true);
}

void DesktopSocialService::ReportProgress(const std::string& achievement, double progress,
                                          std::function<void(bool)> done) {
  // NaN has to be stopped before the clamp below: both comparisons are false for it, so it would
  // pass through unchanged.
  if (achievement.empty() || !std::isfinite(progress)) {
    engine::Log::Warning("[SocialService] Achievement report refused: empty id or bad progress");
    if (done) done(false);
    return;
  }
  nlohmann::json store = nlohmann::json::object();
  // Starts from what the file holds so the other achievements survive the rewrite. Inside this
  // loop done is the stored progress and hides the callback.
  for (const auto& [id, done] : ReadStore(FilePath())) store[id] = done;
  // -5 is stored as 0 and 130 as 100. The latest report wins even when it is lower: 30 after 80
  // stores 30.
  double clamped = progress < 0 ? 0 : progress > 100 ? 100 : progress;
  store[achievement] = clamped;
  // With the replace handler, invalid UTF-8 in an id becomes a replacement character; the default
  // handler would throw.
  bool ok = engine::Files::WriteAtomic(FilePath(), store.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
  engine::Log::Info("[SocialService] Achievement " + achievement + " at " + std::to_string(clamped) + "%");
  if (done) done(ok);
}

void DesktopSocialService::ShowAchievementsUI() {
  engine::Log::Info("[SocialService] Achievements screen (desktop: none)");
}
void DesktopSocialService::ShowLeaderboardUI() {
  engine::Log::Info("[SocialService] Leaderboard screen (desktop: none)");
}

std::vector<std::string> DesktopSocialService::LoadAchievements() {
  std::vector<std::string> out;
  // The ids come out sorted, as the map is ordered, and include those stored at 0.
  for (const auto& [id, progress] : ReadStore(FilePath())) out.push_back(id);
  return out;
}

}  // namespace fennow
