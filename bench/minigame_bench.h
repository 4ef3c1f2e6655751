#pragma once
// What the minigame benches share: a headless engine at 60 frames a second with the game's
// types, the game-manager prefab and a main camera, and a minigame pointer on a kinematic body.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "src/game.h"
#include "src/minigames/common/cursor_movement.h"
#include "src/minigames/common/simulated_cursos_manager.h"

namespace minigame_bench {

// Null (and an error on the state) when the game manager cannot be made.
template <typename State>
std::unique_ptr<engine::Engine> MakeEngine(State& state, const char* label) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Files::SetAssetRoot(FENNOW_ASSETS_DIR);
  std::string data = (std::filesystem::temp_directory_path() / (std::string("fennow_bench_") + label)).string();
  std::filesystem::create_directories(data);
  engine::Files::SetDataDir(data);
  engine::EngineConfig config;
  config.headless = true;
  config.fixedFrameTime = 1.0f / 60.0f;
  auto engine = std::make_unique<engine::Engine>(config);
  fennow::RegisterGameTypes();
  if (!engine::InstantiatePrefab("GameManager")) {
    state.SkipWithError("no game manager");
    return nullptr;
  }
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->gameObject()->tag = "MainCamera";
  return engine;
}

// A pointer object (box trigger, kinematic body, CursorMovement) driven by a SimulatedCursosManager.
inline engine::GameObject* MakeCursor() {
  auto* go = engine::GameObject::Create("Cursor");
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {20, 20};
  go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
  auto* movement = go->AddComponent<fennow::Minigames::CursorMovement>();
  auto* manager = engine::GameObject::Create("Cursors")->AddComponent<fennow::Minigames::SimulatedCursosManager>();
  manager->simulatedCursor = go;
  manager->cursorMovement = movement;
  return go;
}

}  // namespace minigame_bench
