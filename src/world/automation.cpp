#include "src/world/automation.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/state_report.h"
#include "engine/input/input_system.h"
#include "engine/input/script_predicates.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "src/world/player/player_controller.h"

namespace fennow::World {
namespace {

engine::GameObject* Hero() {
  Player::PlayerController* pc = Player::PlayerController::Instance();
  return pc ? pc->gameObject() : nullptr;
}

// The object's trigger colliders (its own and its children's).
std::vector<engine::Collider2D*> Triggers(engine::GameObject* go) {
  std::vector<engine::Collider2D*> out;
  for (engine::Collider2D* c : go->GetComponentsInChildren<engine::Collider2D>())
    if (c->isTrigger && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

// The hero stands in the object's trigger as the interaction system sees it: his own collider
// touches it (or, without one, his position lies inside it). Without triggers, within 60 units
// of the object.
bool HeroIn(engine::GameObject* target) {
  engine::GameObject* hero = Hero();
  if (!hero || !target) return false;
  engine::Vec2 feet = hero->transform()->position().xy();
  std::vector<engine::Collider2D*> triggers = Triggers(target);
  if (triggers.empty()) return (target->transform()->position().xy() - feet).Length() <= 60.0f;
  for (engine::Collider2D* t : triggers)
    if (t->OverlapPoint(feet)) return true;
  auto* own = hero->GetComponent<engine::Collider2D>();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  if (!own || !physics) return false;
  const engine::Aabb& b = own->bounds();
  for (engine::Collider2D* hit : physics->OverlapBoxAll((b.min + b.max) * 0.5f, b.max - b.min))
    for (engine::Collider2D* t : triggers)
      if (hit == t) return true;
  return false;
}

engine::Vec2 Goal(engine::GameObject* target) {
  std::vector<engine::Collider2D*> triggers = Triggers(target);
  if (triggers.empty()) return target->transform()->position().xy();
  const engine::Aabb& b = triggers.front()->bounds();
  return (b.min + b.max) * 0.5f;
}

void Steer(float h, float v) {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  if (!input) return;
  input->InjectAxis("Move Horizontal", h);
  input->InjectAxis("Move Vertical", v);
}

std::string Joined(const std::vector<std::string>& args) {
  std::string name;
  for (const std::string& a : args) name += (name.empty() ? "" : " ") + a;
  return name;
}

// Fingers the game's own steps use, apart from the ones scripts name (1 to 8).
constexpr int kStickFinger = 9;
constexpr int kTapFinger = 10;

// `inner` is `outer` or lies below it.
bool Within(const engine::GameObject* inner, const engine::GameObject* outer) {
  for (const engine::Transform* t = inner ? inner->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == outer) return true;
  return false;
}
// Nothing else is drawn over the object at this screen point: a touch there lands on it.
bool OnTop(engine::GameObject* target, engine::Vec2 screen) {
  engine::GameObject* hit = engine::PointerRouter::Hit(screen);
  return hit && (Within(hit, target) || Within(target, hit));
}

// Whether an object has finished appearing: its picture shows and its opacity has stopped
// changing since the last look (a prompt ignores touches while it fades in).
struct Settled {
  float last = -1;
  bool operator()(engine::GameObject* target) {
    const engine::Drawable* picture = target->GetComponent<engine::Drawable>();
    if (!picture) picture = target->GetComponentInChildren<engine::Drawable>();
    if (!picture) return true;
    const float now = picture->Opacity();
    const bool steady = now > 0.05f && std::fabs(now - last) < 1e-4f;
    last = now;
    return steady;
  }
};

// An on-screen control (a screen-space canvas element that takes touches) covers part of the
// hero's picture (the middle two fifths of its box, top to bottom).
bool HeroUnderControls() {
  engine::GameObject* hero = Hero();
  const engine::Camera* cam = engine::Camera::main();
  auto* sprite = hero ? hero->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!sprite || !cam) return false;
  const engine::Rect b = sprite->Bounds();
  for (int i = 0; i < 5; ++i)
    for (int k = 0; k < 5; ++k) {
      // The middle of the picture's box: the art leaves room on either side.
      const engine::Vec3 world{b.x + b.width * (0.3f + 0.1f * i), b.y + b.height * (0.1f + 0.2f * k), 0};
      engine::GameObject* hit = engine::PointerRouter::Hit(cam->WorldToScreenPoint(world));
      auto* canvas = hit ? hit->GetComponentInParent<engine::Canvas>() : nullptr;
      if (canvas && canvas->isScreenSpace()) return true;
    }
  return false;
}

// Which way a scripted walk pushes the stick towards its goal, as a thumb does: each axis full
// or nothing, an axis counting once it is a third of the way (`eightWays`) or in proportion; once
// the hero has stood still for a few frames with the stick pushed (held up against furniture),
// every axis with any way left counts in full, so that he slides round what holds him.
// Caught in a corner (still held after sliding), he backs off the other way up or down for a
// moment, as a player steers round a chair, and then heads for the goal again.
struct Heading {
  engine::Vec2 last;
  int stuck = 0;
  int detour = 0;  // frames left of backing off
  engine::Vec2 operator()(engine::Vec2 at, engine::Vec2 goal, bool eightWays) {
    stuck = (at - last).Length() < 0.5f ? stuck + 1 : 0;
    last = at;
    const engine::Vec2 d = goal - at;
    const float m = std::max(std::fabs(d.x), std::fabs(d.y));
    if (m <= 0.0001f) return {};
    if (stuck > 20 && detour == 0) detour = 150;
    if (detour > 0) {
      --detour;
      stuck = 0;
      return {d.x > 0 ? 1.0f : -1.0f, d.y > 0 ? -1.0f : 1.0f};
    }
    const float least = stuck > 5 ? 1.0f : (eightWays ? m / 3 : 0.0f);
    auto way = [&](float v) {
      if (std::fabs(v) < least) return 0.0f;
      return eightWays || stuck > 5 ? (v > 0 ? 1.0f : -1.0f) : v / m;
    };
    return {way(d.x), way(d.y)};
  }
};

}  // namespace

void RegisterWorldAutomation() {
  engine::StateReport::Set("hero", [](nlohmann::json& j) {
    engine::GameObject* hero = Hero();
    if (!hero) {
      j = nullptr;
      return;
    }
    engine::Vec3 p = hero->transform()->position();
    auto* sprite = hero->GetComponent<engine::SpriteRenderer>();
    auto* animator = hero->GetComponent<engine::Animator>();
    Player::PlayerController* pc = Player::PlayerController::Instance();
    j = {{"position", {p.x, p.y}},
         {"facing", sprite && sprite->flipX ? "left" : "right"},
         {"flipped", sprite && sprite->flipX},
         {"animatorState", animator ? animator->CurrentStateName() : std::string()},
         {"movementEnabled", pc->movementEnabled}};
  });

  engine::ScriptPredicates::Register(
      "hero near", [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (args.empty()) {
          *error = "wants: hero near OBJECT";
          return {};
        }
        return [name = Joined(args)] { return HeroIn(engine::World::Get().Find(name)); };
      });

  engine::ScriptPredicates::Register(
      "hero animator is", [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (args.size() != 1) {
          *error = "wants: hero animator is STATE";
          return {};
        }
        return [state = args[0]] {
          engine::GameObject* hero = Hero();
          auto* animator = hero ? hero->GetComponent<engine::Animator>() : nullptr;
          return animator && animator->CurrentStateName() == state;
        };
      });

  engine::ScriptPredicates::Register(
      "hero clear of controls",
      [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (!args.empty()) {
          *error = "wants: hero clear of controls";
          return {};
        }
        return [] { return Hero() && !HeroUnderControls(); };
      });

  // Taps an object where it shows, once nothing else is drawn over it there (a button still
  // fading in under a prompt waits).
  engine::ScriptPredicates::RegisterStep(
      "finger tap", [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (args.empty()) {
          *error = "wants: finger tap OBJECT";
          return {};
        }
        auto down = std::make_shared<std::optional<engine::Vec2>>();
        auto settled = std::make_shared<Settled>();
        return [name = Joined(args), down, settled] {
          engine::InputSystem* input = engine::InputSystem::TryGet();
          if (!input) return false;
          if (*down) {
            input->InjectTouch(kTapFinger, **down, false);
            down->reset();
            return true;
          }
          engine::GameObject* target = engine::World::Get().Find(name);
          engine::Vec2 at;
          if (!target || !target->activeInHierarchy() || !(*settled)(target) ||
              !engine::PointerRouter::ScreenPointOf(target, &at) || !OnTop(target, at))
            return false;
          input->InjectTouch(kTapFinger, at, true);
          *down = at;
          return false;
        };
      });

  // Steers the hero with a finger on the on-screen stick until he stands in the object's
  // trigger; then lifts the finger.
  engine::ScriptPredicates::RegisterStep(
      "walk by touch to", [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (args.empty()) {
          *error = "wants: walk by touch to OBJECT";
          return {};
        }
        struct Walk {
          std::optional<engine::Vec2> finger;  // the stick's centre while held
          Heading heading;
          bool begun = false;  // a frame has passed since the step began
        };
        auto walk = std::make_shared<Walk>();
        return [name = Joined(args), walk] {
          std::optional<engine::Vec2>* finger = &walk->finger;
          engine::InputSystem* input = engine::InputSystem::TryGet();
          engine::GameObject* target = engine::World::Get().Find(name);
          engine::GameObject* hero = Hero();
          engine::GameObject* stick = engine::World::Get().Find("VirtualJoystick");
          if (!input || !target || !hero || !stick) return false;
          if (HeroIn(target)) {
            if (*finger) input->InjectTouch(kStickFinger, **finger, false);
            finger->reset();
            return true;
          }
          if (!*finger) {
            // A walk straight after another one waits a frame: the finger that just lifted
            // would otherwise go down again in the same frame.
            if (!std::exchange(walk->begun, true)) return false;
            engine::Vec2 centre;
            if (!stick->activeInHierarchy() || !engine::PointerRouter::ScreenPointOf(stick, &centre) ||
                !OnTop(stick, centre))
              return false;
            input->InjectTouch(kStickFinger, centre, true);
            *finger = centre;
            return false;
          }
          // Past the stick's reach in one of its eight ways (screen y runs down).
          const engine::Vec2 way = walk->heading(hero->transform()->position().xy(), Goal(target), true);
          input->InjectTouchMove(kStickFinger, **finger + engine::Vec2(way.x, -way.y) * 150.0f);
          return false;
        };
      });

  // Steers the hero with the movement axes, as a player would, until he stands in the object's
  // trigger; then lets go.
  engine::ScriptPredicates::RegisterStep(
      "walk to", [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (args.empty()) {
          *error = "wants: walk to OBJECT";
          return {};
        }
        auto heading = std::make_shared<Heading>();
        return [name = Joined(args), heading] {
          engine::GameObject* target = engine::World::Get().Find(name);
          engine::GameObject* hero = Hero();
          if (!target || !hero) {
            Steer(0, 0);
            return false;
          }
          if (HeroIn(target)) {
            Steer(0, 0);
            return true;
          }
          // Full deflection on the larger axis keeps him above any stick dead zone.
          const engine::Vec2 way = (*heading)(hero->transform()->position().xy(), Goal(target), false);
          Steer(way.x, way.y);
          return false;
        };
      });
}

}  // namespace fennow::World
