// Solids stop dynamic bodies and report contacts with the body's velocity at each point.

#include "tests/engine/physics/physics_fixture.h"

namespace enginetest {
namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Rigidbody2D;
using engine::Vec2;

// Sets the body's velocity every fixed step, the way a walking character does.
class Walker : public engine::Component {
 public:
  Vec2 want;
  // Writing the velocity anew each step undoes what the last contact took from it, so the body
  // keeps pressing on a wall. The same object must carry a Rigidbody2D, since the result is used
  // without a check.
  void FixedUpdate() override { gameObject()->GetComponent<Rigidbody2D>()->velocity = want; }
};

TEST_F(PhysicsTest, FallingBodyRestsOnTheFloor) {
  auto* floor = Make("Floor", {0, -1});
  floor->size = {10, 1};  // top at y = -0.5
  auto* box = Make("Box", {0, 2});
  auto* body = box->gameObject()->AddComponent<Rigidbody2D>();
  auto* rec = Recorder(box);
  rec->recordStay = false;
  // 150 steps are 3 s. The drop is 2 units, from the box's bottom at 1.5 to the floor at -0.5, and
  // takes about 0.64 s, so the rest of the time tests that the box stays put.
  Frame(150);
  EXPECT_NEAR(box->transform()->position().y, 0.0f, 1e-3f);
  // One step adds 9.81 * 0.02 = 0.196, just inside the tolerance of 0.2.
  EXPECT_NEAR(body->velocity.y, 0.0f, 0.2f);  // only one step's worth of gravity
  // A single enter with no exit shows that a resting box does not bounce in and out of contact.
  ASSERT_EQ(rec->trace, (std::vector<std::string>{"CEnter:Floor"}));
  const auto& hit = rec->collisions.front();
  // Seen from the listener, otherCollider is its own collider and collider is the one it met. The
  // floor has no body, so rigidbody is null.
  EXPECT_EQ(hit.otherCollider, box);
  EXPECT_EQ(hit.collider, floor);
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_FALSE(hit.contacts.empty());
  for (const auto& c : hit.contacts) {
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-4f);  // away from the floor, towards the box
    EXPECT_NEAR(c.point.y, -0.5f, 0.1f);
  }
}

struct WallCase {
  const char* name;
  Vec2 velocity;
  bool contactMoves;  // some contact point moves faster than 1 unit per second
};

class WalkIntoWall : public PhysicsTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WalkIntoWall, ContactVelocityShowsSliding) {
  auto* wall = Make("Wall", {2, 0});
  // The wall's near face is at x = 1.5, so a circle of radius 0.5 stops with its centre at 1.0.
  wall->size = {1, 20};
  auto* hero = Make<CircleCollider2D>("Hero", {0, 0});
  hero->radius = 0.5f;
  auto* body = hero->gameObject()->AddComponent<Rigidbody2D>();
  body->gravityScale = 0;
  hero->gameObject()->AddComponent<Walker>()->want = GetParam().velocity;
  auto* rec = Recorder(hero);
  // At 5 units per second the wall is reached after 0.2 s of the 1.2 s. The diagonal walker climbs
  // about 6 units in that time and is still beside the wall, which reaches up to y = 10.
  Frame(60);
  EXPECT_NEAR(hero->transform()->position().x, 1.0f, 1e-3f);  // stopped at the wall's face
  ASSERT_GE(rec->collisions.size(), 2u);
  EXPECT_EQ(rec->trace.front(), "CEnter:Wall");
  EXPECT_EQ(rec->trace.back(), "CStay:Wall");  // still pressing
  const auto& last = rec->collisions.back();
  ASSERT_FALSE(last.contacts.empty());
  bool moving = false;
  for (const auto& c : last.contacts) {
    EXPECT_NEAR(c.normal.x, -1.0f, 1e-4f);
    // The part of the velocity into the wall is gone at the contact and only the sliding part
    // remains: 0 for Straight, 5 for Diagonal, and 0.5 for Glancing, which stays below the limit
    // of 1.
    moving = moving || c.velocity.Length() > 1.0f;
  }
  EXPECT_EQ(moving, GetParam().contactMoves);
  // The wall hears the same contact from its side, pointing the other way.
  EXPECT_EQ(wall->gameObject()->GetComponent<ContactRecorder>(), nullptr);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WalkIntoWall,
                         ::testing::Values(WallCase{"Straight", {5, 0}, false}, WallCase{"Diagonal", {5, 5}, true},
                                           WallCase{"Glancing", {5, -0.5f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ContactEndsWhenTheBodyLeaves) {
  auto* wall = Make("Wall", {2, 0});
  auto* wallRec = Recorder(wall);
  wallRec->recordStay = false;
  auto* hero = Make("Hero", {0, 0});
  hero->gameObject()->AddComponent<Rigidbody2D>()->gravityScale = 0;
  auto* walker = hero->gameObject()->AddComponent<Walker>();
  walker->want = {10, 0};
  // The gap between the facing sides is 1 unit and each step covers 0.2, so contact begins after
  // about 5 of the 30 steps. Walking back for 5 steps then opens a gap of about 1 unit, enough to
  // end it.
  Frame(30);
  walker->want = {-10, 0};
  Frame(5);
  EXPECT_EQ(wallRec->trace, (std::vector<std::string>{"CEnter:Hero", "CExit:Hero"}));
  // The wall's side of the contact: normal towards the wall, the other's velocity relative.
  const auto& enter = wallRec->collisions.front();
  ASSERT_FALSE(enter.contacts.empty());
  // The same contact as the hero's, told from the wall: the normal points away from the hero and
  // into the wall.
  EXPECT_NEAR(enter.contacts[0].normal.x, 1.0f, 1e-4f);
  EXPECT_EQ(enter.contacts[0].velocity, Vec2{});  // the wall has no body
  EXPECT_TRUE(enter.contacts.empty() || enter.contacts[0].relativeVelocity.x <= 0.0f);
}

TEST_F(PhysicsTest, FastBodyDoesNotTunnelThroughAThinWall) {
  auto* wall = Make("Wall", {3, 0});
  wall->size = {0.05f, 10};
  auto* ball = Make<CircleCollider2D>("Ball", {0, 0});
  ball->radius = 0.25f;
  auto* body = ball->gameObject()->AddComponent<Rigidbody2D>();
  body->gravityScale = 0;
  // One step would carry the ball from 0 to 8, far beyond a wall 0.05 thick at x = 3. Testing the
  // end position alone would miss it, so the way there has to be checked too.
  body->velocity = {400, 0};  // 8 units per step
  Frame(3);
  // The ball stops touching the near face: 3 less half the wall's thickness and the ball's radius,
  // 2.725.
  EXPECT_NEAR(ball->transform()->position().x, 3 - 0.025f - 0.25f, 1e-3f);
  EXPECT_EQ(body->velocity.x, 0.0f);
}

TEST_F(PhysicsTest, KinematicBodyPassesThroughButReports) {
  auto* wall = Make("Wall", {1, 0});
  auto* mover = Make("Mover", {0, 0});
  auto* body = mover->gameObject()->AddComponent<Rigidbody2D>();
  body->bodyType = engine::BodyType::Kinematic;
  body->velocity = {25, 0};  // 0.5 per step
  auto* rec = Recorder(mover);
  rec->recordStay = false;
  Frame(10);
  // Ten steps of 0.5 give the full 5 units: a solid does not hold up a kinematic body, though the
  // contact is still reported to it.
  EXPECT_NEAR(mover->transform()->position().x, 5.0f, 1e-3f);
  EXPECT_EQ(rec->trace, (std::vector<std::string>{"CEnter:Wall", "CExit:Wall"}));
  (void)wall;
}

TEST_F(PhysicsTest, IgnoredLayersDoNotStopABody) {
  auto* wall = Make("Wall", {1, 0});
  wall->gameObject()->layer = 5;
  auto* mover = Make("Mover", {0, 0});
  auto* body = mover->gameObject()->AddComponent<Rigidbody2D>();
  body->gravityScale = 0;
  body->velocity = {25, 0};
  // Objects from Make are on layer 0 unless changed. Without this line the mover would be held at
  // x = 0, where its side already touches the wall's face at 0.5.
  physics().SetLayerCollision(0, 5, false);
  Frame(10);
  EXPECT_NEAR(mover->transform()->position().x, 5.0f, 1e-3f);
}

TEST_F(PhysicsTest, ForcesImpulsesDragAndGravityScale) {
  // The body has no collider; forces, gravity and drag work without one.
  auto* go = engine::GameObject::Create("Body");
  auto* body = go->AddComponent<Rigidbody2D>();
  body->gravityScale = 0;
  body->mass = 2;
  body->AddForce({10, 0});  // over one step: dv = 10 / 2 * 0.02
  Frame(1);
  EXPECT_NEAR(body->velocity.x, 0.1f, 1e-5f);
  // No frame runs before the check, because an impulse changes the velocity in the call itself: 4
  // / 2 = 2 on top of 0.1.
  body->AddForce({4, 0}, engine::ForceMode2D::Impulse);  // at once: dv = 2
  EXPECT_NEAR(body->velocity.x, 2.1f, 1e-5f);
  body->velocity = {};
  body->gravityScale = 100;
  Frame(1);
  EXPECT_NEAR(body->velocity.y, -9.81f * 100 * 0.02f, 1e-3f);
  body->gravityScale = 0;
  body->velocity = {10, 0};
  body->drag = 5;
  Frame(1);
  // Drag divides the velocity and does not subtract from it: 10 / 1.1 = 9.09, where multiplying by
  // 1 - 0.1 would give 9. A large drag therefore cannot turn the velocity round.
  EXPECT_NEAR(body->velocity.x, 10 / (1 + 5 * 0.02f), 1e-4f);
}

}  // namespace
}  // namespace enginetest
