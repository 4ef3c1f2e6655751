#include "engine/scene/scene_manager.h"

#include <chrono>
#include <future>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"
#include "engine/scene/asset_names.h"
#include "engine/scene/scene_art.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_loader.h"

namespace engine {

namespace {
struct Parsed {
  std::shared_ptr<const SceneFile> file;
  std::string error;
};

Parsed ParseScene(const std::string& name) {
  Parsed p;
  p.file = SceneFile::Read(SceneFilePath(name), "assets/" + SceneDisplayPath(name), &p.error);
  return p;
}
}  // namespace

// Milliseconds of a frame spent turning the next scene's made images into textures.
constexpr double kUploadBudgetMs = 6;

struct SceneManager::Pending {
  std::string name;
  SceneLoadHandle op;
  std::shared_ptr<const SceneFile> file;
  std::future<Parsed> parsing;  // async loads
  bool async = false;
  std::unique_ptr<Blueprint> blueprint;
  std::unique_ptr<SceneArt> art;
};

SceneManager::SceneManager() { current_ = this; }

SceneManager::~SceneManager() {
  pending_.reset();  // waits for a parse still running
  if (current_ == this) current_ = nullptr;
}

SceneManager& SceneManager::Get() { return *current_; }

bool SceneManager::SceneExists(const std::string& name) {
  return IsValidSceneName(name) && Files::Exists(SceneFilePath(name));
}

bool SceneManager::CheckName(const std::string& name, std::string* error) const {
  if (!IsValidSceneName(name)) {
    *error = "'" + name + "' is not a scene name (no folders, no '..')";
    return false;
  }
  if (!Files::Exists(SceneFilePath(name))) {
    *error = "no scene named '" + name + "' (assets/" + SceneDisplayPath(name) + " does not exist)";
    return false;
  }
  return true;
}

void SceneManager::Replace(std::unique_ptr<Pending> next) {
  if (pending_) {
    if (pending_->parsing.valid()) pending_->parsing.wait();
    pending_->op->failed = true;
    pending_->op->error = "replaced by a later load of '" + next->name + "'";
    Log::Warning("[SceneManager] the load of '" + pending_->name + "' is " + pending_->op->error);
  }
  pending_ = std::move(next);
}

bool SceneManager::LoadScene(const std::string& name) {
  std::string error;
  if (!CheckName(name, &error)) {
    Log::Error("[SceneManager] " + error);
    return false;
  }
  Parsed parsed = ParseScene(name);
  if (!parsed.file) {
    Log::Error("[SceneManager] cannot load scene '" + name + "': " + parsed.error);
    return false;
  }
  auto p = std::make_unique<Pending>();
  p->name = name;
  p->op = std::make_shared<SceneLoadOperation>();
  p->op->sceneName = name;
  p->op->progress = 0.9f;
  p->file = std::move(parsed.file);
  Replace(std::move(p));
  return true;
}

SceneLoadHandle SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->sceneName = name;
  std::string error;
  if (!CheckName(name, &error)) {
    Log::Error("[SceneManager] " + error);
    op->failed = true;
    op->error = error;
    return op;
  }
  auto p = std::make_unique<Pending>();
  p->name = name;
  p->op = op;
  p->parsing = std::async(std::launch::async, ParseScene, name);
  p->async = true;
  Replace(std::move(p));
  return op;
}

void SceneManager::FinishPendingSwitch() {
  if (!pending_) return;
  // An asynchronous load in real time (a player's window) switches on the first frame at which
  // the file is read and the scene's art is made, while the old scene goes on behind the
  // curtain. With a fixed frame time (headless, scripts) every load waits here instead, so it
  // lands on the same frame in every run.
  const Engine* engine = Engine::TryGet();
  const bool waitHere = !pending_->async || !engine || engine->config().fixedFrameTime > 0;
  auto fail = [&](const std::string& why) {
    std::unique_ptr<Pending> p = std::move(pending_);
    p->op->failed = true;
    p->op->error = why;
    if (auto* sched = RoutineScheduler::TryGet()) sched->ResumeLoadWaiters();
  };

  Pending& p = *pending_;
  if (p.parsing.valid()) {
    if (!waitHere && p.parsing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Parsed parsed = p.parsing.get();
    if (!parsed.file) {
      Log::Error("[SceneManager] cannot load scene '" + p.name + "': " + parsed.error);
      return fail(parsed.error);
    }
    p.file = std::move(parsed.file);
    p.op->progress = 0.9f;
  }
  if (!p.blueprint) {
    std::vector<std::string> errors;
    p.blueprint = Blueprint::PrepareScene(*p.file, errors);
    if (!p.blueprint) {
      Log::Error("[SceneManager] cannot load scene '" + p.name + "', nothing changed:");
      for (const std::string& e : errors) Log::Error("[SceneManager]   " + e);
      return fail(errors.empty() ? std::string("cannot load") : errors.front());
    }
    // Only where frames are drawn: a headless run draws none but its screenshots.
    if (Graphics::renderer()) p.art = SceneArt::Prepare(*p.blueprint);
  }
  if (p.art) {
    if (waitHere) {
      p.art->Wait();
      p.art->Upload(-1);
    } else if (!p.art->Upload(kUploadBudgetMs)) {
      return;  // images still being made or turned into textures, a few each frame
    }
  }
  std::unique_ptr<Pending> taken = std::move(pending_);
  SceneLoadOperation& op = *taken->op;
  std::unique_ptr<Blueprint> bp = std::move(taken->blueprint);

  switching.Raise(taken->name);
  World& world = World::Get();
  world.DestroyScene(world.activeScene());
  // The new scene is the active one while its objects wake (their roots go into it, and an
  // Awake asking for the active scene's name hears the new one).
  world.SetActiveScene(world.NewSceneId());
  const std::string previous = activeName_;
  activeName_ = taken->name;
  world.BeginBatch();
  bp->Commit(nullptr);
  world.EndBatch();

  op.progress = 1;
  op.isDone = true;
  Log::Info("[SceneManager] scene '" + activeName_ + "' loaded (" + std::to_string(bp->ObjectCount()) + " objects)");
  activeSceneChanged.Raise(previous, activeName_);
  if (auto* sched = RoutineScheduler::TryGet()) sched->ResumeLoadWaiters();
}

}  // namespace engine
