// Point and overlap queries: shapes, masks, and which collider is on top.

#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

namespace enginetest {
namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Layers;
using engine::PolygonCollider2D;
using engine::Vec2;

class QueryTest : public PhysicsTest {
 protected:
  void SetUp() override {
    // Names are set through static calls and not on the fixture, so TearDown resets them to keep
    // them from reaching other tests.
    Layers::SetName(8, "Stamp");
    Layers::SetName(9, "UI");
  }
  void TearDown() override {
    Layers::ResetNames();
    PhysicsTest::TearDown();
  }
};

TEST_F(QueryTest, ShapesFollowTheirTransform) {
  // With the offset the centre is at (11, 0) and the circle spans x 10 to 12. The probe at 9.1
  // would hit if the offset were ignored.
  auto* circle = Make<CircleCollider2D>("Circle", {10, 0});
  circle->radius = 1;
  circle->offset = {1, 0};
  auto* turned = Make("Turned", {-10, 0});
  // After the quarter turn the box spans x -10.25 to -9.75 and y -2 to 2, so (-10, 1.9) is inside
  // and (-11, 0) is not.
  turned->size = {4, 0.5f};
  turned->transform()->SetRotation(90);  // now tall and thin
  auto* ell = Make<PolygonCollider2D>("L", {0, 10});
  ell->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // concave
  ell->transform()->SetLocalScale({-1, 1, 1});                     // mirrored: spans x -2..0

  struct Probe {
    Vec2 p;
    Collider2D* expect;
  };
  // For the mirrored L, world x is negated to get local x. (-0.5, 11.5) becomes (0.5, 1.5) in the
  // upright arm, while (-1.5, 11.5) becomes (1.5, 1.5) in the notch. (0.5, 10.5) becomes (-0.5,
  // 0.5), outside the shape, but would hit without the mirroring.
  const Probe probes[] = {
      {{11.9f, 0}, circle},     {{10.1f, 0.9f}, nullptr},  {{9.1f, 0}, nullptr},
      {{-10, 1.9f}, turned},    {{-11, 0}, nullptr},       {{-0.5f, 11.5f}, ell},
      {{-1.5f, 10.5f}, ell},    {{-1.5f, 11.5f}, nullptr},  // the notch
      {{0.5f, 10.5f}, nullptr},
  };
  for (const auto& pr : probes) {
    EXPECT_EQ(engine::Physics2D::OverlapPoint(pr.p), pr.expect) << pr.p.x << ", " << pr.p.y;
  }
}

TEST_F(QueryTest, MaskAndTopmost) {
  auto* back = Make("Back", {0, 0});
  back->size = {4, 4};
  back->transform()->SetPosition({0, 0, 5});  // farther from the camera
  auto* stamp = Make("Stamp", {0, 0}, true);
  stamp->gameObject()->layer = Layers::FromName("Stamp");
  auto* ui = Make("Button", {0, 0});
  ui->gameObject()->layer = Layers::FromName("UI");
  auto* later = Make("Later", {0, 0});  // same depth as the stamp, created last

  EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 0}), later);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 0}, Layers::Mask({"Stamp"})), stamp);
  // Both share a depth, so the newer one is on top; the order of names in the mask has no
  // influence.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 0}, Layers::Mask({"UI", "Stamp"})), ui);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({1.5f, 1.5f}), back);  // only the big one
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 0}, Layers::Bit(7)), nullptr);
  // The list runs from top to bottom: the three at z 0 from newest to oldest, then the one at z 5.
  EXPECT_EQ(engine::Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{later, ui, stamp, back}));

  // Disabling takes effect for the very next query, with no frame in between.
  later->SetEnabled(false);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 0}), ui);
  later->gameObject()->SetActive(true);

  // A draw-order key from the renderer wins over depth.
  physics().SetDrawOrderKey([&](const Collider2D& c) { return &c == back ? 10.0f : 0.0f; });
  // The higher key is on top, so 10 against 0 lifts the box at z 5 above the nearer ones.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 0}), back);
}

TEST_F(QueryTest, UnknownLayerNameIsWarnedAndLeftOut) {
  // An unknown name adds no bit. The mask must neither fall back to every layer nor lose the names
  // that are known.
  EXPECT_EQ(Layers::Mask({"Stamp", "NoSuchLayer"}), Layers::Bit(8));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "NoSuchLayer"));
}

TEST_F(QueryTest, OverlapCircleAndBox) {
  auto* a = Make<CircleCollider2D>("A", {0, 0});
  auto* b = Make("B", {3, 0});
  Make("C", {10, 0});
  // The circle spans x 0.4 to 2.6 and so reaches past B's near face at 2.5. B comes first because
  // it was created later.
  EXPECT_EQ(physics().OverlapCircleAll({1.5f, 0}, 1.1f), (std::vector<Collider2D*>{b, a}));
  // Upright, the box spans x 1.05 to 1.95 and fits between A and B. Turned by 90 degrees it spans
  // -3.5 to 6.5, which takes in both but stops short of C at 9.5.
  EXPECT_EQ(physics().OverlapBoxAll({1.5f, 0}, {0.9f, 10}), (std::vector<Collider2D*>{}));
  EXPECT_EQ(physics().OverlapBoxAll({1.5f, 0}, {0.9f, 10}, 90), (std::vector<Collider2D*>{b, a}));
}

TEST_F(QueryTest, DegeneratePolygonIsAnErrorNotACrash) {
  auto* p = Make<PolygonCollider2D>("Flat", {0, 0});
  // Three points on one line enclose no area. The points member is a plain vector, so the fault
  // shows up when a query needs the shape: it finds nothing and logs an error naming the object.
  p->points = {{0, 0}, {1, 0}, {2, 0}};
  EXPECT_EQ(engine::Physics2D::OverlapPoint({1, 0}), nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[PolygonCollider2D] Flat"));
  p->points.assign(600, Vec2{});
  EXPECT_EQ(engine::Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "600 points is more than 512"));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(QueryTest, RaysHitTheNearestSurface) {
  auto* near = Make("Near", {5, 0});  // faces at x 4.5 and 5.5
  auto* far = Make<engine::CircleCollider2D>("Far", {10, 0});
  far->radius = 1;
  auto* turned = Make("Turned", {0, 10});
  turned->transform()->SetRotation(45);  // a diamond: corner at y = 10 - 0.707
  near->gameObject()->layer = 8;

  struct Case {
    Vec2 origin, dir;
    float distance;
    engine::LayerMask mask;
    Collider2D* expect;
    float at;
    Vec2 normal;
  };
  // The unit box turned by 45 degrees has a half diagonal of 0.7071, so its lowest corner is at y
  // = 9.2929.
  const float corner = 10 - std::sqrt(0.5f);
  // Distances are in world units whatever the length of the direction: {2, 0} still reports 9, the
  // circle's centre at 10 less its radius. A start inside a collider gives distance 0 and a normal
  // against the ray. A zero direction hits nothing.
  const Case cases[] = {
      {{0, 0}, {1, 0}, 100, engine::kAllLayers, near, 4.5f, {-1, 0}},
      {{0, 0}, {2, 0}, 100, ~Layers::Bit(8), far, 9.0f, {-1, 0}},  // direction need not be unit
      {{0, 0}, {1, 0}, 4.0f, engine::kAllLayers, nullptr, 0, {}},  // too short
      {{20, 0}, {-1, 0}, 100, engine::kAllLayers, far, 9.0f, {1, 0}},
      {{5, 0}, {1, 0}, 100, engine::kAllLayers, near, 0.0f, {-1, 0}},  // starts inside
      {{0, 0}, {0, 1}, 100, engine::kAllLayers, turned, corner, {0, -1}},
      {{0, 0}, {0, -1}, 100, engine::kAllLayers, nullptr, 0, {}},
      {{0, 0}, {0, 0}, 100, engine::kAllLayers, nullptr, 0, {}},
  };
  for (const Case& c : cases) {
    auto hit = engine::Physics2D::Raycast(c.origin, c.dir, c.distance, c.mask);
    EXPECT_EQ(hit.collider, c.expect) << c.origin.x << "," << c.origin.y << " -> " << c.dir.x << "," << c.dir.y;
    if (!c.expect) continue;
    EXPECT_NEAR(hit.distance, c.at, 1e-4f);
    // The ray meets the diamond exactly at a corner, where two edges join, so neither edge's
    // normal can be expected.
    if (c.expect != turned) {
      EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
      EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
    }
  }
  // The ray along y = 0 crosses the near box and the circle; the diamond at y = 10 is out of its
  // way.
  EXPECT_EQ(physics().RaycastAll({0, 0}, {1, 0}).size(), 2u);
}

}  // namespace
}  // namespace enginetest

#include "engine/render/sprite_renderer.h"

namespace enginetest {
namespace {

// Sorting order outranks creation order: the newest box has no sprite and ends up last, giving 5,
// 2, 0 from top to bottom.
TEST_F(QueryTest, SortingOrderOfTheSpriteDecidesTheTop) {
  auto* low = Make("Low", {0, 0});
  auto* high = Make("High", {0, 0});
  auto* plain = Make("Plain", {0, 0});  // no sprite: order 0, created last
  low->gameObject()->AddComponent<engine::SpriteRenderer>()->sortingOrder = 2;
  auto* child = engine::GameObject::Create("Art", high->transform());
  child->AddComponent<engine::SpriteRenderer>()->sortingOrder = 5;  // the sprite on a child counts
  EXPECT_EQ(engine::Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{high, low, plain}));
}

}  // namespace
}  // namespace enginetest
