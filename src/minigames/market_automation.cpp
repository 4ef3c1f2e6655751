/*
 * Registers four script steps that play the coffee cart, stamp and stall minigames through
 * injected touches, axes and actions. Each step is a predicate called again and again: a call does
 * a small bit of input and returns false, and true means the step is over. Progress between calls
 * lives in shared state captured by the predicate, while the managers are looked up afresh.
 * Pending waits and releases are dealt with before new decisions, so one gesture is finished
 * before the next begins.
 */
#include "src/minigames/market_automation.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/input/script_predicates.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "src/minigames/coffee_cart/coffee_cart.h"
#include "src/minigames/coffee_cart/coffee_cart_minigame_manager.h"
#include "src/minigames/coffee_cart/coffee_customer.h"
#include "src/minigames/coffee_cart/coffee_minigame_player_controller.h"
#include "src/minigames/stall/stall_piece.h"
#include "src/minigames/stall/stall_piece_picker.h"
#include "src/minigames/stall/wren_stall_manager.h"
#include "src/minigames/stamp_puzzle/puzzle_stamp.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle_cursor_behaviour.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle_manager.h"

namespace fennow::Minigames {
namespace {

constexpr int kFinger = 11;

// Without a main camera this gives the point (0, 0), so a touch built from it lands there.
engine::Vec2 Screen(engine::Vec3 world) {
  engine::Camera* cam = engine::Camera::main();
  return cam ? cam->WorldToScreenPoint(world) : engine::Vec2{};
}

// A finger's taps and drags spread over frames: each call does the next bit.
struct Finger {
  int wait = 0;  // frames to let pass before the next bit
  bool down = false;
  engine::Vec2 at{};

  // Uses up one waiting frame per call, so it must be asked once per frame. After wait = 4, four
  // calls return true and the fifth lets the next bit through.
  bool Busy() {
    if (wait > 0) {
      --wait;
      return true;
    }
    return false;
  }
  void Down(engine::Vec2 p, int pause) {
    engine::InputSystem::Get().InjectTouch(kFinger, p, true);
    down = true;
    at = p;
    wait = pause;
  }
  void Move(engine::Vec2 p, int pause) {
    engine::InputSystem::Get().InjectTouchMove(kFinger, p);
    at = p;
    wait = pause;
  }
  void Up(int pause) {
    engine::InputSystem::Get().InjectTouch(kFinger, at, false);
    down = false;
    wait = pause;
  }
};

// The stamp of a picture lying at a place, or null.
Stamps::PuzzleStamp* StampAt(Stamps::StampPuzzle* picture, Stamps::GridPlace place) {
  for (Stamps::PuzzleStamp* s : picture->instantiatedStamps)
    if (s->GetCurrentLocation() == place) return s;
  return nullptr;
}

// The next swap toward the solution: the stamp that belongs at the first unsolved place (in
// reading order) steps one place along its row, then up its column, so solved places stay put.
bool NextSwap(Stamps::StampPuzzle* picture, Stamps::PuzzleStamp** first, Stamps::PuzzleStamp** second) {
  Stamps::PuzzleStamp* mover = nullptr;
  for (Stamps::PuzzleStamp* s : picture->instantiatedStamps) {
    if (s->isSolved()) continue;
    Stamps::GridPlace t = s->GetTargetLocation();
    if (!mover || t.y < mover->yTarget || (t.y == mover->yTarget && t.x < mover->xTarget)) mover = s;
  }
  if (!mover) return false;
  Stamps::GridPlace q = mover->GetCurrentLocation(), p = mover->GetTargetLocation();
  // The column is put right first, then the row is reduced. Since the places before the target are
  // solved, a mover already in the right column can only lie below it, so q.y - 1 is enough. From
  // (3, 2) to target (1, 1) it goes (2, 2), (1, 2), (1, 1), one swap at a time.
  Stamps::GridPlace next =
      q.x != p.x ? Stamps::GridPlace{q.x + (p.x > q.x ? 1 : -1), q.y} : Stamps::GridPlace{q.x, q.y - 1};
  *first = mover;
  *second = StampAt(picture, next);
  return *second != nullptr;
}

// Solves the picture on the desk and ends once it is solved (the remark after it is the
// script's to read).
engine::ScriptPredicate SolveStampPicture() {
  // The state sits behind shared pointers so that the predicate, whose captures are const, can
  // change it, and copies of it share one progress.
  auto finger = std::make_shared<Finger>();
  auto tapsLeft = std::make_shared<std::vector<engine::Vec2>>();
  auto started = std::make_shared<engine::Ref<Stamps::StampPuzzle>>();
  return [finger, tapsLeft, started] {
    auto* manager = engine::World::Get().FindObjectOfType<Stamps::StampPuzzleManager>(true);
    if (!manager) return false;
    if (finger->Busy()) return false;
    // A finger still down is lifted before anything else is judged, so no touch is left pressed
    // when the step ends.
    if (finger->down) {
      finger->Up(4);
      return false;
    }
    Stamps::StampPuzzle* picture = manager->currentPuzzle.Get();
    if (!picture) return false;
    // The picture first seen is remembered: if another one takes its place on the desk while the
    // first still exists, the step ends and does not solve the next.
    if (!started->Get()) *started = picture;
    if (started->Get() != picture || picture->IsSolved() || manager->minigameEnded) return tapsLeft->empty();
    if (!tapsLeft->empty()) {
      finger->Down(tapsLeft->front(), 1);
      tapsLeft->erase(tapsLeft->begin());
      return false;
    }
    Stamps::StampPuzzleCursorBehaviour* cursor = manager->cursor.Get();
    if (!cursor || cursor->inputIsBlocked()) return false;
    Stamps::PuzzleStamp *a = nullptr, *b = nullptr;
    if (!NextSwap(picture, &a, &b)) return false;
    *tapsLeft = {Screen(a->transform()->position()), Screen(b->transform()->position())};
    finger->wait = 2;
    return false;
  };
}

// A point inside one of the crate's cells, on the screen.
engine::Vec2 GripOf(Stall::StallPiece* piece) {
  for (engine::BoxCollider2D* box : piece->gameObject()->GetComponents<engine::BoxCollider2D>()) {
    const engine::Aabb& b = box->bounds();
    return Screen({(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, 0});
  }
  return Screen(piece->transform()->position());
}

// Brings an angle into the range 0 to 359.5, so -90 becomes 270. The last half degree counts as 0:
// -0.2 wraps to 359.8 and comes out as 0, which lets callers test for exactly 0.
float Turned(float z) {
  float r = std::fmod(z, 360.0f);
  if (r < 0) r += 360;
  return r > 359.5f ? 0 : r;
}

// Packs the stall by touch, one crate at a time: taps turn it until its angle is 0, then a drag
// takes it onto its hint. The step counter carries a drag across calls, and the predicate is done
// once the manager reports the minigame ended.
engine::ScriptPredicate PackStall() {
  auto finger = std::make_shared<Finger>();
  auto step = std::make_shared<int>(0);  // 0 choose, 1 dragging to the middle, 2 to the spot, 3 let go
  auto goal = std::make_shared<engine::Vec2>();
  auto picked = std::make_shared<engine::Ref<Stall::StallPiece>>();
  return [finger, step, goal, picked] {
    auto* manager = engine::World::Get().FindObjectOfType<Stall::WrenStallManager>(true);
    Stall::StallPiecePicker* picker = manager ? manager->piecePicker.Get() : nullptr;
    if (!manager || !picker || !manager->gameObject()->activeInHierarchy()) return false;
    if (manager->minigameEnded) return true;
    if (finger->Busy()) return false;
    if (*step == 1) {
      // The drag pauses halfway for four frames: from (100, 200) to a goal of (300, 400) it stops
      // at (200, 300).
      finger->Move((finger->at + *goal) * 0.5f, 4);
      *step = 2;
      return false;
    }
    if (*step == 2) {
      finger->Move(*goal, 30);
      *step = 3;
      return false;
    }
    // This also lifts the taps of the turning stage, which leave the step at 0 but the finger
    // down.
    if (*step == 3 || finger->down) {
      finger->Up(30);
      *step = 0;
      return false;
    }
    // Works on the first crate not yet in the stall and returns; the list is walked anew on a
    // later call, so a crate that did not settle is tried again.
    for (Stall::StallPiece* piece : picker->instancedPieces) {
      if (piece->IsInStall()) continue;
      if (piece->IsBlocked()) return false;
      // The hint's name is Hint plus whatever follows the first five characters of the crate's
      // name, so five letters and a 7 lead to Hint7. The name needs at least five characters,
      // because substr throws beyond the end.
      engine::GameObject* hint = engine::World::Get().Find("Minigame/Stall/Hint" + piece->gameObject()->name.substr(5));
      if (!hint) return false;
      float turn = Turned(piece->transform()->localRotation());
      if (turn != 0) {
        // A tap picks the crate, a tap on the left arrow turns it a quarter.
        if (!piece->canRotate || Turned(piece->targetRotation.z) != turn) return false;  // still turning
        engine::GameObject* left = engine::World::Get().Find("Minigame/TurnLeft");
        if (!left) return false;
        // The first tap picks the crate and later ones press the arrow, so a crate half a turn off
        // takes three taps: one pick and two quarters.
        if (picked->Get() != piece) {
          *picked = piece;
          finger->Down(GripOf(piece), 1);
        } else {
          finger->Down(Screen(left->transform()->position()), 1);
        }
        return false;
      }
      finger->Down(GripOf(piece), 4);
      *goal = Screen(hint->transform()->position());
      *step = 1;
      return false;
    }
    return false;
  };
}

// A point inside one of the crate's cells, in the world.
engine::Vec2 WorldGripOf(Stall::StallPiece* piece) {
  for (engine::BoxCollider2D* box : piece->gameObject()->GetComponents<engine::BoxCollider2D>()) {
    const engine::Aabb& b = box->bounds();
    return {(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2};
  }
  return piece->transform()->position().xy();
}

// Packs the stall with the steered pointer: the movement axes carry it, Confirm picks a crate up
// (held while it is carried) and presses the turn button.
engine::ScriptPredicate PackStallByPointer() {
  auto pressed = std::make_shared<int>(0);  // frames Confirm has been down for a press
  auto picked = std::make_shared<engine::Ref<Stall::StallPiece>>();
  auto carried = std::make_shared<engine::Ref<Stall::StallPiece>>();
  auto seen = std::make_shared<bool>(false);
  return [pressed, picked, carried, seen] {
    engine::InputSystem& input = engine::InputSystem::Get();
    auto steer = [&input](float h, float v) {
      input.InjectAxis("Move Horizontal", h);
      input.InjectAxis("Move Vertical", v);
    };
    if (*pressed > 0) {
      // press sets the counter to 1, so the third call after it raises it to 4 and releases
      // Confirm. The axes were set to 0 before, and nothing steers meanwhile.
      if (++*pressed > 3) {
        input.InjectAction("Confirm", false);
        *pressed = 0;
      }
      return false;
    }
    auto* manager = engine::World::Get().FindObjectOfType<Stall::WrenStallManager>(true);
    Stall::StallPiecePicker* picker = manager ? manager->piecePicker.Get() : nullptr;
    engine::GameObject* cursor = engine::World::Get().Find("Minigame/CursorManager/Cursor");
    if (!manager && *seen) return true;  // packed and gone back to the market
    if (!manager || !picker || !cursor || !cursor->activeInHierarchy()) return false;
    *seen = true;
    if (manager->minigameEnded) {
      steer(0, 0);
      return true;
    }
    engine::Vec2 at = cursor->transform()->position().xy();
    // Steers toward a point; true once the pointer is on it.
    auto reach = [&](engine::Vec2 goal) {
      engine::Vec2 d = goal - at;
      // Each axis is pushed fully or not at all, with 9 units of slack either way: an offset of
      // (20, -5) gives (1, 0) and counts as not there yet.
      float h = d.x > 9 ? 1.0f : d.x < -9 ? -1.0f : 0.0f, v = d.y > 9 ? 1.0f : d.y < -9 ? -1.0f : 0.0f;
      steer(h, v);
      return h == 0 && v == 0;
    };
    auto press = [&] {
      input.InjectAction("Confirm", true);
      *pressed = 1;
    };
    // A carried crate goes before everything below: Confirm stays down from the pick-up on,
    // outside the timed release above, until the drop at the hint lets it go.
    if (Stall::StallPiece* piece = carried->Get()) {
      engine::GameObject* hint = engine::World::Get().Find("Minigame/Stall/Hint" + piece->gameObject()->name.substr(5));
      if (!hint) return false;
      engine::Vec2 goal = hint->transform()->position().xy();
      if (!reach(goal)) return false;
      // The crate must be within 3 units of the pointer before Confirm is let go, or it would be
      // dropped short of the hint.
      if ((piece->transform()->position().xy() - at).Length() > 3) return false;  // still trailing
      input.InjectAction("Confirm", false);
      carried->Reset();
      return false;
    }
    for (Stall::StallPiece* piece : picker->instancedPieces) {
      if (piece->IsInStall()) continue;
      if (piece->IsBlocked()) return false;
      float turn = Turned(piece->transform()->localRotation());
      if (turn != 0) {
        if (!piece->canRotate || Turned(piece->targetRotation.z) != turn) return false;
        if (picked->Get() != piece) {
          if (reach(WorldGripOf(piece))) {
            *picked = piece;
            steer(0, 0);
            press();
          }
          return false;
        }
        engine::GameObject* left = engine::World::Get().Find("Minigame/TurnLeft");
        if (left && reach(left->transform()->position().xy())) {
          steer(0, 0);
          press();
        }
        return false;
      }
      if (reach(WorldGripOf(piece))) {
        steer(0, 0);
        input.InjectAction("Confirm", true);
        *carried = piece;
      }
      return false;
    }
    return false;
  };
}

// Walks the hero with the movement axes to the cart for a cup, then to a customer who waits,
// and presses Confirm at each, until the day is done.
engine::ScriptPredicate ServeCoffee() {
  auto confirmHeld = std::make_shared<bool>(false);
  return [confirmHeld] {
    engine::InputSystem& input = engine::InputSystem::Get();
    auto steer = [&input](float h, float v) {
      input.InjectAxis("Move Horizontal", h);
      input.InjectAxis("Move Vertical", v);
    };
    // Confirm is down for one call and released on the next, which does nothing else; another
    // press needs a fresh look at the game.
    if (*confirmHeld) {
      input.InjectAction("Confirm", false);
      *confirmHeld = false;
      return false;
    }
    auto* manager = engine::World::Get().FindObjectOfType<CoffeeCart::CoffeeCartMinigameManager>();
    CoffeeCart::CoffeeMinigamePlayerController* hero = manager ? manager->player.Get() : nullptr;
    CoffeeCart::CoffeeCart* cart = hero ? hero->CoffeeStand.Get() : nullptr;
    if (!manager || !hero || !cart) return false;
    if (manager->minigameCompleted) {
      steer(0, 0);
      return true;
    }
    if (!hero->movementActive) return false;  // brewing
    engine::Vec2 goal = cart->transform()->position().xy() + engine::Vec2{0, 40};
    bool act = !hero->hasCoffee && hero->isOnStand && cart->IsWaiting();
    if (hero->hasCoffee) {
      CoffeeCart::CoffeeCustomer* waiting = nullptr;
      // With several customers waiting, the last one listed is served.
      for (CoffeeCart::CoffeeCustomer* c : engine::World::Get().FindObjectsOfType<CoffeeCart::CoffeeCustomer>())
        if (c->AwaitingItem()) waiting = c;
      if (waiting) {
        goal = waiting->transform()->position().xy() + engine::Vec2{0, 60};
        act = hero->currentCustomer.Get() == waiting;
      } else {
        act = false;
      }
    }
    if (act) {
      steer(0, 0);
      input.InjectAction("Confirm", true);
      *confirmHeld = true;
      return false;
    }
    // The aim is measured from the hero's y plus 40, which cancels the cart's 40 and leaves 20 of
    // the customer's 60: for a customer at y 200 the hero heads for y 220, give or take 12.
    engine::Vec2 d = goal - (hero->transform()->position().xy() + engine::Vec2{0, 40});
    steer(d.x > 12 ? 1.0f : d.x < -12 ? -1.0f : 0.0f, d.y > 12 ? 1.0f : d.y < -12 ? -1.0f : 0.0f);
    return false;
  };
}

}  // namespace

// Arguments are checked when a step is built: if any are given, the error text is set and an empty
// predicate comes back. Each build makes its own state, so a step used twice starts afresh.
void RegisterMarketAutomation() {
  engine::ScriptPredicates::RegisterStep(
      "serve coffee by keys", [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (!args.empty()) {
          *error = "wants: serve coffee by keys";
          return {};
        }
        return ServeCoffee();
      });
  engine::ScriptPredicates::RegisterStep(
      "solve stamp picture by touch",
      [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (!args.empty()) {
          *error = "wants: solve stamp picture by touch";
          return {};
        }
        return SolveStampPicture();
      });
  engine::ScriptPredicates::RegisterStep(
      "pack stall by pointer", [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (!args.empty()) {
          *error = "wants: pack stall by pointer";
          return {};
        }
        return PackStallByPointer();
      });
  engine::ScriptPredicates::RegisterStep(
      "pack stall by touch", [](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
        if (!args.empty()) {
          *error = "wants: pack stall by touch";
          return {};
        }
        return PackStall();
      });
}

}  // namespace fennow::Minigames
