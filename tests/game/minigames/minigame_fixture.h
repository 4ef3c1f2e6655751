/*
 * Builds one object that carries the game's settings, input, save and manager components, and a
 * tagged main camera beside it, so that minigame components have these to work with in a test. A
 * second fixture on top of it adds a gears manager with its two buttons, and helpers that put
 * points and gears into the world and keep them in lists. A gears test calls those helpers first
 * and then steps frames or calls the components directly. Mounting a gear skips the drag and
 * writes both sides of the link between gear and point.
 */
#pragma once
// A game-manager object (settings, input, save with the content schema) for the minigame tests,
// and a small gears board built the way the gears scene builds it.

#include <vector>

#include "engine/input/input_system.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"
#include "src/core/save_manager.h"
#include "src/core/settings.h"
#include "src/game.h"
#include "src/minigames/common/cursor_movement.h"
#include "src/minigames/common/simulated_cursos_manager.h"
#include "src/minigames/gears/gear_behaviour.h"
#include "src/minigames/gears/gear_hint.h"
#include "src/minigames/gears/gear_point.h"
#include "src/minigames/gears/gears_cursor_behaviour.h"
#include "src/minigames/gears/gears_minigame_manager.h"
#include "tests/game/game_fixture.h"

namespace gametest {

namespace mg = fennow::Minigames;
namespace gears = fennow::Minigames::Gears;

class MinigameTest : public GameTest {
 protected:
  MinigameTest() {
    fennow::RegisterGameTypes();
    auto* gmo = engine::GameObject::Create("GameManager");
    settings = gmo->AddComponent<fennow::GameManagement::Settings>();
    input = gmo->AddComponent<fennow::GameManagement::InputManager>();
    // The second name of each pair is the engine's axis, the one a test drives with InjectAxis.
    input->axisBindings = {{"horizontal", "Move Horizontal"}, {"vertical", "Move Vertical"}};
    save = gmo->AddComponent<SaveManager>();
    ApplyContentSchema(*save);
    save->syncWrites = false;
    gm = gmo->AddComponent<fennow::GameManagement::GameManager>();
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    // The camera stays at the origin, so screen point (640, 360) is world (0, 0) and y is turned
    // over between the two; tests that inject touches or mouse moves depend on this.
    camera = cam->AddComponent<engine::Camera>();
  }

  fennow::GameManagement::Settings* settings = nullptr;
  fennow::GameManagement::InputManager* input = nullptr;
  SaveManager* save = nullptr;
  fennow::GameManagement::GameManager* gm = nullptr;
  engine::Camera* camera = nullptr;
};

class GearsTest : public MinigameTest {
 protected:
  GearsTest() {
    manager = engine::GameObject::Create("Manager")->AddComponent<gears::GearsMinigameManager>();
    // Winning and leaving write different values to the same flag, so a test can tell from the
    // flag alone which way the minigame ended.
    manager->flagName = "ottoGoHome";
    manager->completedFlagValue = 2;
    manager->exitFlagValue = 1;
    manager->targetScene = "NoSuchWorldScene";
    hintButton = MakeButton("HintButton", {500, -300});
    exitButton = MakeButton("ExitButton", {560, -300});
    manager->hintButton = hintButton;
    manager->exitButton = exitButton;
  }

  // The box is centred on the position: the hint button covers x 480 to 520 and the exit button
  // 540 to 580, so no press can hit both.
  engine::GameObject* MakeButton(const char* name, engine::Vec2 at) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<engine::Button>();
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {40, 40};
    return go;
  }

  gears::GearPoint* Point(engine::Vec2 at) {
    auto* go = engine::GameObject::Create("Point");
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->isTrigger = true;
    c->radius = 8;
    auto* p = go->AddComponent<gears::GearPoint>();
    points.push_back(p);
    return p;
  }

  gears::GearBehaviour* Gear(int type, float radius, engine::Vec2 at) {
    auto* go = engine::GameObject::Create("Gear");
    go->layer = engine::Layers::FromName("Stamp");
    go->transform()->SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::SpriteRenderer>();
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->isTrigger = true;
    c->radius = radius;
    auto* g = go->AddComponent<gears::GearBehaviour>();
    g->gearType = type;
    g->invalidPointMaterial = engine::Material::Preset("warning");
    g->Awake();  // fields are set: take them again, as a scene load would
    gearList.push_back(g);
    return g;
  }

  // Mounts a gear at once, as a finished drop does.
  void Mount(gears::GearBehaviour* g, gears::GearPoint* p) {
    // Both sides must be set, or point and gear would disagree about the mount. Nothing here
    // releases a point the gear held before.
    p->TakeSpace(g);
    g->spaceTaken = p;
    g->transform()->SetPosition(p->transform()->position());
  }

  static bool Warned(gears::GearBehaviour* g) {
    // Only the colour is compared, which is enough because Gear() hands out this same preset as
    // the invalid-point material.
    return g->Renderer()->material().color == engine::Material::Preset("warning").color;
  }

  gears::GearsMinigameManager* manager = nullptr;
  engine::GameObject* hintButton = nullptr;
  engine::GameObject* exitButton = nullptr;
  // Filled by Point() and Gear() in the order of the calls, so an index follows from the order in
  // which a test builds its board.
  std::vector<gears::GearPoint*> points;
  std::vector<gears::GearBehaviour*> gearList;
};

}  // namespace gametest
