#include "src/world/automation.h"

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/state_report.h"
#include "engine/input/input_system.h"
#include "engine/input/script_predicates.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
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

// The hero stands in the object's trigger: his position, or the middle of his own collider, lies
// inside it. Without triggers, within 60 units of the object.
bool HeroIn(engine::GameObject* target) {
  engine::GameObject* hero = Hero();
  if (!hero || !target) return false;
  engine::Vec2 feet = hero->transform()->position().xy();
  engine::Vec2 middle = feet;
  if (auto* own = hero->GetComponent<engine::Collider2D>()) {
    const engine::Aabb& b = own->bounds();
    middle = (b.min + b.max) * 0.5f;
  }
  std::vector<engine::Collider2D*> triggers = Triggers(target);
  if (triggers.empty()) return (target->transform()->position().xy() - feet).Length() <= 60.0f;
  for (engine::Collider2D* t : triggers)
    if (t->OverlapPoint(feet) || t->OverlapPoint(middle)) return true;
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

  // Steers the hero with the movement axes, as a player would, until he stands in the object's
  // trigger; then lets go.
  engine::ScriptPredicates::RegisterStep(
      "walk to", [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (args.empty()) {
          *error = "wants: walk to OBJECT";
          return {};
        }
        return [name = Joined(args)] {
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
          engine::Vec2 d = Goal(target) - hero->transform()->position().xy();
          float length = d.Length();
          // Full deflection on the larger axis keeps him above any stick dead zone.
          float m = std::max(std::fabs(d.x), std::fabs(d.y));
          if (length <= 0.0001f || m <= 0) return false;
          Steer(d.x / m, d.y / m);
          return false;
        };
      });
}

}  // namespace fennow::World
