/*
 * Sets up one manager object for each test and a hero on demand, and keeps raw pointers to their
 * components for the tests to use. The constructor registers the game types, then adds settings,
 * input and save ahead of GameManager, so they are in place when it wakes. The hero pointers stay
 * null until MakeHero is called, and a second call points them at the new hero while the first
 * stays in the world. Axes feeds the engine's input and leaves the movement component alone, so a
 * frame has to run before the hero reacts.
 */
#pragma once
// A game-manager object (settings, input, save with the content schema) and a hero built the
// way the scenes build him, for the world, map and tea-book tests.

#include "engine/anim/animator.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"
#include "src/core/save_manager.h"
#include "src/core/settings.h"
#include "src/game.h"
#include "src/world/player/player_animator.h"
#include "src/world/player/player_controller.h"
#include "src/world/player/player_movement.h"
#include "tests/game/game_fixture.h"

namespace gametest {

class HeroTest : public GameTest {
 protected:
  HeroTest() {
    fennow::RegisterGameTypes();
    auto* gmo = engine::GameObject::Create("GameManager");
    settings = gmo->AddComponent<fennow::GameManagement::Settings>();
    input = gmo->AddComponent<fennow::GameManagement::InputManager>();
    save = gmo->AddComponent<SaveManager>();
    ApplyContentSchema(*save);
    save->syncWrites = false;
    gm = gmo->AddComponent<fennow::GameManagement::GameManager>();
  }

  engine::GameObject* MakeHero(engine::Vec3 at = {}) {
    hero = engine::GameObject::Create("Fennow");
    hero->transform()->SetPosition(at);
    body = hero->AddComponent<engine::Rigidbody2D>();
    body->gravityScale = 0;
    sprite = hero->AddComponent<engine::SpriteRenderer>();
    animator = hero->AddComponent<engine::Animator>();
    animator->controller = "anim/fennow.json";
    // AddComponent woke the animator before the controller path was set, so it is woken again by
    // hand to pick the path up. This comes before the player components, which then find an
    // animator that is ready.
    animator->Awake();
    controller = hero->AddComponent<fennow::Player::PlayerController>();
    movement = hero->AddComponent<fennow::Player::PlayerMovement>();
    heroAnimator = hero->AddComponent<fennow::Player::PlayerAnimator>();
    return hero;
  }

  // Holds the movement axes through the real input path for the next frames.
  void Axes(float h, float v) {
    engine_->input().InjectAxis("Move Horizontal", h);
    engine_->input().InjectAxis("Move Vertical", v);
  }

  fennow::GameManagement::Settings* settings = nullptr;
  fennow::GameManagement::InputManager* input = nullptr;
  SaveManager* save = nullptr;
  fennow::GameManagement::GameManager* gm = nullptr;
  engine::GameObject* hero = nullptr;
  engine::Rigidbody2D* body = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  engine::Animator* animator = nullptr;
  fennow::Player::PlayerController* controller = nullptr;
  fennow::Player::PlayerMovement* movement = nullptr;
  fennow::Player::PlayerAnimator* heroAnimator = nullptr;
};

}  // namespace gametest
