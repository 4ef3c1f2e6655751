/*
 * Gives physics tests short ways to build colliders and to log the contact callbacks they cause. A
 * test makes objects with Make, attaches a log with Recorder, adjusts shapes or bodies, and then
 * runs frames; the callbacks append to the log in the order they arrive. Since a frame is as long
 * as a fixed step, frame counts in the tests can be read as step counts.
 */
#pragma once
// Physics tests run one 0.02 s fixed step per frame and record what each object hears.

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {

// Writes "Enter:Other", "Stay:Other", "Exit:Other" (triggers) or "CEnter:Other" ... (solids).
class ContactRecorder : public engine::Component {
 public:
  std::vector<std::string> trace;
  std::vector<std::string>* mirror = nullptr;  // outlives the recorder when its object dies
  // Holds a copy of each recorded solid contact. Triggers add to the trace but not here, so
  // indexes into the two lists agree only while no trigger has been heard.
  std::vector<engine::Collision2D> collisions;
  bool recordStay = true;

  void OnTriggerEnter2D(engine::Collider2D& o) override { Add("Enter:" + o.gameObject()->name); }
  void OnTriggerStay2D(engine::Collider2D& o) override {
    if (recordStay) Add("Stay:" + o.gameObject()->name);
  }
  void OnTriggerExit2D(engine::Collider2D& o) override { Add("Exit:" + o.gameObject()->name); }
  void OnCollisionEnter2D(const engine::Collision2D& c) override { Note("CEnter", c); }
  void OnCollisionStay2D(const engine::Collision2D& c) override {
    if (recordStay) Note("CStay", c);
  }
  void OnCollisionExit2D(const engine::Collision2D& c) override { Note("CExit", c); }

 private:
  void Add(const std::string& line) {
    trace.push_back(line);
    if (mirror) mirror->push_back(line);
  }
  void Note(const char* what, const engine::Collision2D& c) {
    Add(std::string(what) + ":" + c.gameObject->name);
    collisions.push_back(c);
  }
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() { engine().SetFixedFrameTime(0.02f); }

  engine::PhysicsWorld& physics() { return *engine::PhysicsWorld::Current(); }

  // The collider keeps its default shape, and the tests change it through the returned pointer
  // before they run a frame or a query. The position's z is 0, so these colliders start at equal
  // depth.
  template <typename C = engine::BoxCollider2D>
  C* Make(const std::string& name, engine::Vec2 pos, bool trigger = false) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({pos, 0});
    auto* c = go->AddComponent<C>();
    c->isTrigger = trigger;
    return c;
  }
  static ContactRecorder* Recorder(engine::Component* c) {
    // An existing recorder is reused, so asking twice for the same object gives one trace and does
    // not log each event twice.
    auto* r = c->gameObject()->GetComponent<ContactRecorder>();
    return r ? r : c->gameObject()->AddComponent<ContactRecorder>();
  }
};

}  // namespace enginetest
