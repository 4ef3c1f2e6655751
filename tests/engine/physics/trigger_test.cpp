// Trigger enter/stay/exit over a sequence of fixed steps, including colliders that are switched
// off, destroyed or whose object sleeps while they overlap.

#include <functional>

#include "tests/engine/physics/physics_fixture.h"

namespace enginetest {
namespace {

using engine::BoxCollider2D;
using engine::Rigidbody2D;
using engine::Vec2;

using Strings = std::vector<std::string>;

struct TriggerCase {
  const char* name;
  bool bodyOnMover;  // the mover carries a kinematic body; otherwise two bare colliders
  // Runs between frames, never inside a physics callback.
  std::function<void(BoxCollider2D* zone, BoxCollider2D* mover)> act;  // after two steps inside
  Strings zoneHears;                                                   // the trigger zone's object, all frames
  Strings moverHears;                                                  // the moving object's, all frames
};

class TriggerSequence : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {
 protected:
  // Members, not locals: the engine's teardown still ends the overlaps.
  Strings zoneHeard, moverHeard;
};

TEST_P(TriggerSequence, HeardByBothSides) {
  const TriggerCase& tc = GetParam();
  auto* zone = Make("Zone", {0, 0}, true);
  auto* mover = Make("Mover", {0.5f, 0});
  // The zone spans x -0.5 to 0.5 and the mover 0 to 1, so they overlap from the first step. Cases
  // without a body show that a trigger reports a bare collider as well.
  if (tc.bodyOnMover) mover->gameObject()->AddComponent<Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
  // Some cases destroy the mover's object and its recorder with it, so the lines are also copied
  // to the fixture and can be compared afterwards.
  Recorder(zone)->mirror = &zoneHeard;
  Recorder(mover)->mirror = &moverHeard;
  // The first step gives Enter and the second Stay; no Stay is sent in the step that enters.
  Frame(2);
  tc.act(zone, mover);
  Frame(2);
  EXPECT_EQ(zoneHeard, tc.zoneHears);
  EXPECT_EQ(moverHeard, tc.moverHears);
}

const Strings kInside{"Enter:Mover", "Stay:Mover"};
const Strings kInsideM{"Enter:Zone", "Stay:Zone"};

Strings Concat(Strings a, const Strings& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The pairs of lists show who hears an ending. The zone hears Exit whenever the overlap ends,
// however that comes about. The mover's object hears it too as long as it is alive and active,
// even if its own collider has been destroyed. Once the whole object is deactivated or destroyed,
// its list stops at Stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerSequence,
    ::testing::Values(
        TriggerCase{"StaysInside", false, [](auto*, auto*) {}, Concat(kInside, {"Stay:Mover", "Stay:Mover"}),
                    Concat(kInsideM, {"Stay:Zone", "Stay:Zone"})},
        TriggerCase{"MovesAway", false,
                    [](auto*, BoxCollider2D* m) {
                      m->transform()->SetPosition({5, 0, 0});
                    },
                    Concat(kInside, {"Exit:Mover"}), Concat(kInsideM, {"Exit:Zone"})},
        TriggerCase{"BodyMovesAway", true,
                    [](auto*, BoxCollider2D* m) {
                      m->gameObject()->GetComponent<Rigidbody2D>()->MovePosition({5, 0});
                    },
                    Concat(kInside, {"Exit:Mover"}), Concat(kInsideM, {"Exit:Zone"})},
        TriggerCase{"ZoneDisabled", false, [](BoxCollider2D* z, auto*) { z->SetEnabled(false); },
                    Concat(kInside, {"Exit:Mover"}), Concat(kInsideM, {"Exit:Zone"})},
        TriggerCase{"ZoneDisabledThenEnabled", false,
                    [](BoxCollider2D* z, auto*) {
                      // Switched off and on again between two frames, the zone does not go back to
                      // its old overlap: that one ends with Exit, and a new one starts with Enter
                      // and then Stay.
                      z->SetEnabled(false);
                      z->SetEnabled(true);
                    },
                    Concat(kInside, {"Exit:Mover", "Enter:Mover", "Stay:Mover"}),
                    Concat(kInsideM, {"Exit:Zone", "Enter:Zone", "Stay:Zone"})},
        TriggerCase{"MoverObjectDeactivated", true, [](auto*, BoxCollider2D* m) { m->gameObject()->SetActive(false); },
                    Concat(kInside, {"Exit:Mover"}), kInsideM},
        TriggerCase{"MoverObjectDestroyed", false, [](auto*, BoxCollider2D* m) { engine::Destroy(m->gameObject()); },
                    Concat(kInside, {"Exit:Mover"}), kInsideM},
        TriggerCase{"MoverColliderDestroyed", false, [](auto*, BoxCollider2D* m) { engine::Destroy(m); },
                    Concat(kInside, {"Exit:Mover"}), Concat(kInsideM, {"Exit:Zone"})},
        TriggerCase{"ZoneTurnedSolid", false,
                    [](BoxCollider2D* z, auto*) { z->isTrigger = false; },  // two bare solids: nothing
                    Concat(kInside, {"Exit:Mover"}), Concat(kInsideM, {"Exit:Zone"})},
        TriggerCase{"LayersStopMeeting", false,
                    [](BoxCollider2D* z, auto*) {
                      // Nothing moves here. The overlap ends because layers 3 and 0 no longer
                      // meet, so the layer rule also applies to overlaps that have already begun.
                      z->gameObject()->layer = 3;
                      engine::PhysicsWorld::Current()->SetLayerCollision(3, 0, false);
                    },
                    Concat(kInside, {"Exit:Mover"}), Concat(kInsideM, {"Exit:Zone"})}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole world goes at once: nobody is told that a neighbour that goes too has left.
TEST_F(PhysicsTest, EngineTeardownSendsNoExitsToObjectsThatGoToo) {
  // Locals are enough here because the engine is torn down inside the test body, while they still
  // exist.
  Strings zoneHeard, moverHeard;
  auto* zone = Make("Zone", {0, 0}, true);
  auto* mover = Make("Mover", {0.5f, 0});
  Recorder(zone)->mirror = &zoneHeard;
  Recorder(mover)->mirror = &moverHeard;
  Frame(2);
  ASSERT_EQ(moverHeard, kInsideM);
  // Destroys the engine with both objects still overlapping. Neither list may grow, in contrast to
  // destroying just one of the two, where the survivor hears Exit.
  engine_.reset();
  EXPECT_EQ(zoneHeard, kInside);
  EXPECT_EQ(moverHeard, kInsideM);
}

TEST_F(PhysicsTest, DestroyedInsideACallbackEndsCleanly) {
  // A zone that destroys whatever walks in: the other side hears nothing more, nobody crashes.
  struct Eater : engine::Component {
    // Called while the step is still reporting overlaps, so the object is marked for destruction
    // with its own pair, and perhaps others, still to be handled.
    void OnTriggerEnter2D(engine::Collider2D& o) override { engine::Destroy(o.gameObject()); }
  };
  auto* zone = Make("Zone", {0, 0}, true);
  zone->gameObject()->AddComponent<Eater>();
  auto* rec = Recorder(zone);
  Make("A", {0.2f, 0});
  Make("B", {-0.2f, 0});
  Frame(3);
  // Both Enter lines come before either Exit, so destroying A in the first callback does not
  // disturb the report about B. Each destroyed object then gives one Exit.
  EXPECT_EQ(rec->trace, (Strings{"Enter:A", "Enter:B", "Exit:A", "Exit:B"}));
  // No overlap may be left that still refers to a destroyed collider.
  EXPECT_EQ(physics().OverlapCount(), 0u);
}

TEST_F(PhysicsTest, ChildColliderReportsToItsBodysObject) {
  auto* hero = engine::GameObject::Create("Hero");
  hero->AddComponent<Rigidbody2D>()->gravityScale = 0;
  auto* heroRec = hero->AddComponent<ContactRecorder>();
  auto* feet = engine::GameObject::Create("Feet", hero->transform());
  // The collider sits on the child and the body on the parent, so the recorder on the parent hears
  // the contact and the child needs none.
  feet->AddComponent<BoxCollider2D>();
  Make("Zone", {0.5f, 0}, true);
  Frame(1);
  EXPECT_EQ(heroRec->trace, (Strings{"Enter:Zone"}));
}

TEST_F(PhysicsTest, ScaledParentGrowsTheTrigger) {
  auto* parent = engine::GameObject::Create("Parent");
  // The child's unit box becomes 4 wide and spans x -2 to 2. Far spans 1.3 to 2.3 and overlaps it;
  // Farther starts at 2.1 and does not. Unscaled, the zone would end at 0.5 and miss both.
  parent->transform()->SetLocalScale({4, 1, 1});
  auto* child = engine::GameObject::Create("Zone", parent->transform());
  auto* zone = child->AddComponent<BoxCollider2D>();
  zone->isTrigger = true;
  auto* rec = Recorder(zone);
  Make("Far", {1.8f, 0});      // inside only because of the scale (half width 2)
  Make("Farther", {2.6f, 0});  // outside
  Frame(1);
  EXPECT_EQ(rec->trace, (Strings{"Enter:Far"}));
}

}  // namespace
}  // namespace enginetest
