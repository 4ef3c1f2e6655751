/*
 * Plays the carpet store and the magician's tent in scripted runs through injected input alone;
 * the game objects are only read, to learn where to aim and when to stop. Each step is a closure
 * that is polled: false means still running, true means finished, so one call does one small piece
 * of play. What must last between calls, such as a press under way or a finger still to lift, sits
 * in shared pointers the closure holds. RegisterPlazaAutomation ties the steps to the phrases a
 * script uses.
 */
#include "src/minigames/plaza_automation.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/input/script_predicates.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "src/minigames/carpet_store/carpet_store_cursor_behaviour.h"
#include "src/minigames/carpet_store/carpet_store_hand.h"
#include "src/minigames/carpet_store/carpet_store_minigame_manager.h"
#include "src/minigames/carpet_store/minigame_carpet.h"
#include "src/minigames/magician_tent/magician_tent_manager.h"
#include "src/minigames/magician_tent/tent_object.h"

namespace fennow::Minigames {
namespace {

// Steers the pointer to each thing still hidden, nearest first, and presses Confirm on it; done
// once the search has ended.
engine::ScriptPredicate SearchTentByPointer() {
  // Held by pointer because the lambda is not mutable and so could not change a count captured by
  // value; copies of the closure also share the one count.
  auto pressed = std::make_shared<int>(0);  // frames Confirm has been down for a press
  return [pressed] {
    engine::InputSystem& input = engine::InputSystem::Get();
    // Writes both axes together, so a direction no longer wanted is overwritten with zero.
    auto steer = [&input](float h, float v) {
      input.InjectAxis("Move Horizontal", h);
      input.InjectAxis("Move Vertical", v);
    };
    // A press under way takes the whole call. The count is 1 when Confirm goes down, 2 on the next
    // call and 3 on the one after, which releases it and resets the count; the search resumes on
    // the call after that.
    if (*pressed > 0) {
      if (++*pressed > 2) {
        input.InjectAction("Confirm", false);
        *pressed = 0;
      }
      return false;
    }
    auto* manager = engine::World::Get().FindObjectOfType<MagicianTent::MagicianTentManager>(true);
    engine::GameObject* cursor = engine::World::Get().Find("Minigame/CursorManager/Cursor");
    // Until the manager and an active cursor are there, the step waits and injects nothing.
    if (!manager || !cursor || !cursor->activeInHierarchy()) return false;
    if (manager->minigameEnded) {
      // Centres the axes before finishing, so the last steering is not left behind for the next
      // step.
      steer(0, 0);
      return true;
    }
    const engine::Vec2 at = cursor->transform()->position().xy();
    MagicianTent::TentObject* goal = nullptr;
    // Means nothing until goal is set; the test for a null goal lets the first unfound object in
    // at whatever distance.
    float best = 0;
    for (MagicianTent::TentObject* object : engine::World::Get().FindObjectsOfType<MagicianTent::TentObject>()) {
      if (object->Found()) continue;
      const float d = (object->transform()->position().xy() - at).Length();
      if (!goal || d < best) goal = object, best = d;
    }
    // Nothing is left to find but the end is not flagged yet, so keep polling until minigameEnded
    // is set.
    if (!goal) return false;
    const engine::Vec2 d = goal->transform()->position().xy() - at;
    // Each axis has its own dead zone of 9 units. An offset of (30, -4) gives h = 1 and v = 0, so
    // the pointer moves sideways only; once x is within 9 as well, both are zero and Confirm goes
    // down.
    const float h = d.x > 9 ? 1.0f : d.x < -9 ? -1.0f : 0.0f, v = d.y > 9 ? 1.0f : d.y < -9 ? -1.0f : 0.0f;
    steer(h, v);
    if (h == 0 && v == 0) {
      input.InjectAction("Confirm", true);
      *pressed = 1;
    }
    return false;
  };
}

// The carpets a player could aim at: still on their carriers and well inside the screen.
std::vector<CarpetStore::MinigameCarpet*> CarpetsInReach(CarpetStore::CarpetStoreMinigameManager& manager) {
  std::vector<CarpetStore::MinigameCarpet*> out;
  for (const engine::Ref<CarpetStore::MinigameCarpet>& ref : manager.carpets) {
    CarpetStore::MinigameCarpet* carpet = ref.Get();
    engine::GameObject* rug = carpet ? carpet->CarpetChild() : nullptr;
    // A rug can be gone while its entry remains in the manager's list, so both the reference and
    // the child are checked before the health.
    if (!rug || !carpet->HealthLeft()) continue;
    const float x = rug->transform()->position().x;
    // Only x is tested, both ends included: 520 is in reach, 521 is not. The result keeps the
    // order of the manager's list.
    if (x >= -520 && x <= 520) out.push_back(carpet);
  }
  return out;
}

// Taps a carpet well inside the screen each time the hand has reloaded, as a player with a finger
// would; done once the last carpet has fallen.
engine::ScriptPredicate DustCarpetsByTouch() {
  // The press and the release must carry the same id to count as one touch.
  constexpr int kFinger = 12;
  auto down = std::make_shared<engine::Vec2>();
  auto lifting = std::make_shared<bool>(false);
  return [down, lifting] {
    engine::InputSystem& input = engine::InputSystem::Get();
    // The finger goes down on one call and up on the next, at the stored point, so the pair makes
    // a tap and not a drag even if the carpet has moved on.
    if (*lifting) {
      input.InjectTouch(kFinger, *down, false);
      *lifting = false;
      return false;
    }
    auto* manager = engine::World::Get().FindObjectOfType<CarpetStore::CarpetStoreMinigameManager>(true);
    auto* hand = engine::World::Get().FindObjectOfType<CarpetStore::CarpetStoreHand>(true);
    engine::Camera* cam = engine::Camera::main();
    if (!manager || !hand || !cam || !manager->gameObject()->activeInHierarchy()) return false;
    if (manager->minigameEnded) return true;
    // Checked before any aiming, so no tap is spent while the hand is still reloading.
    if (!hand->Charged()) return false;
    // Takes the first carpet in reach, not the nearest, since a finger has no distance to travel.
    // With none in reach the step waits.
    for (CarpetStore::MinigameCarpet* carpet : CarpetsInReach(*manager)) {
      *down = cam->WorldToScreenPoint(carpet->CarpetChild()->transform()->position());
      // Touches are given in screen coordinates, hence the conversion through the main camera just
      // before.
      input.InjectTouch(kFinger, *down, true);
      *lifting = true;
      return false;
    }
    return false;
  };
}

// Steers the crosshair onto a carpet well inside the screen and presses Confirm each time the
// hand has reloaded and the crosshair covers it; done once the last carpet has fallen.
engine::ScriptPredicate DustCarpetsByPointer() {
  auto pressed = std::make_shared<int>(0);
  return [pressed] {
    engine::InputSystem& input = engine::InputSystem::Get();
    // Same count as in the tent search: Confirm is released on the second call after the press,
    // and no steering is injected until then.
    if (*pressed > 0) {
      if (++*pressed > 2) {
        input.InjectAction("Confirm", false);
        *pressed = 0;
      }
      return false;
    }
    auto* manager = engine::World::Get().FindObjectOfType<CarpetStore::CarpetStoreMinigameManager>(true);
    auto* hand = engine::World::Get().FindObjectOfType<CarpetStore::CarpetStoreHand>(true);
    auto* cursor = engine::World::Get().FindObjectOfType<CarpetStore::CarpetStoreCursorBehaviour>(true);
    if (!manager || !hand || !cursor || !manager->gameObject()->activeInHierarchy()) return false;
    if (manager->minigameEnded) {
      input.InjectAxis("Move Horizontal", 0);
      input.InjectAxis("Move Vertical", 0);
      return true;
    }
    const engine::Vec2 at = cursor->transform()->position().xy();
    CarpetStore::MinigameCarpet* goal = nullptr;
    float best = 0;
    for (CarpetStore::MinigameCarpet* carpet : CarpetsInReach(*manager)) {
      const float d = (carpet->CarpetChild()->transform()->position().xy() - at).Length();
      if (!goal || d < best) goal = carpet, best = d;
    }
    if (!goal) return false;
    const engine::Vec2 d = goal->CarpetChild()->transform()->position().xy() - at;
    // The dead zone here is 20 units an axis: an offset of (35, -12) steers right and leaves the
    // vertical axis at zero. The goal is chosen again on each steering call because carpets move.
    input.InjectAxis("Move Horizontal", d.x > 20 ? 1.0f : d.x < -20 ? -1.0f : 0.0f);
    input.InjectAxis("Move Vertical", d.y > 20 ? 1.0f : d.y < -20 ? -1.0f : 0.0f);
    // The cursor's own idea of what it covers decides the press, not the distance, so Confirm can
    // go down while the axes are still steering.
    if (hand->Charged() && cursor->CurrentCarpet() == goal) {
      input.InjectAction("Confirm", true);
      *pressed = 1;
    }
    return false;
  };
}

}  // namespace

// The steps take no arguments. Extra words put the usage text in error and give back an empty
// predicate; otherwise each use gets a new closure with its own press state.
void RegisterPlazaAutomation() {
  engine::ScriptPredicates::RegisterStep(
      "dust carpets by touch", [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (!args.empty()) {
          *error = "wants: dust carpets by touch";
          return {};
        }
        return DustCarpetsByTouch();
      });
  engine::ScriptPredicates::RegisterStep(
      "dust carpets by pointer",
      [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (!args.empty()) {
          *error = "wants: dust carpets by pointer";
          return {};
        }
        return DustCarpetsByPointer();
      });
  engine::ScriptPredicates::RegisterStep(
      "search tent by pointer",
      [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (!args.empty()) {
          *error = "wants: search tent by pointer";
          return {};
        }
        return SearchTentByPointer();
      });
}

}  // namespace fennow::Minigames
