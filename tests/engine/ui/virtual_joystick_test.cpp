/*
 * Presses, drags and releases a virtual joystick through PointerRouter and checks its value, its
 * held state and the place of its knob. The fixture puts the stick on a base image, hangs the knob
 * under it and runs one frame before a test begins. The stick's value is the finger's offset from
 * the centre of the base divided by its radius, limited to length 1, and it belongs to the finger
 * that pressed it until that finger lifts or the stick is switched off.
 */
#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/virtual_joystick.h"
#include "tests/engine/render/render_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

class VirtualJoystickTest : public RenderTest {
 protected:
  VirtualJoystickTest() { Graphics::SetScreenSize(1280, 720); }
  void SetUp() override {
    PointerRouter::Reset();
    auto* canvas = GameObject::Create("Hud");
    canvas->AddComponent<Canvas>();
    // A 200-unit base centred at screen (340, 560) (canvas origin in the middle, y up).
    base = GameObject::Create("VirtualJoystick", canvas->transform());
    base->transform()->SetLocalPosition({-300, -200});
    // Half of this, 100 units, is the radius at which the stick reaches full deflection.
    base->AddComponent<RectTransform>()->size = {200, 200};
    base->AddComponent<Image>();
    knob = GameObject::Create("Knob", base->transform());
    knob->AddComponent<RectTransform>()->size = {80, 80};
    // The knob covers the middle of the base, so it is kept out of the raycast and a press there
    // lands on the base that holds the stick.
    knob->AddComponent<Image>()->raycastTarget = false;
    stick = base->AddComponent<VirtualJoystick>();
    stick->handle = knob;
    Frame();
  }
  static Pointer P(int id, Vec2 pos, bool down, bool held, bool up) {
    Pointer p;
    p.id = id;
    p.position = pos;
    p.pressPosition = pos;
    p.down = down;
    p.held = held;
    p.up = up;
    return p;
  }
  GameObject* base = nullptr;
  GameObject* knob = nullptr;
  VirtualJoystick* stick = nullptr;
};

TEST_F(VirtualJoystickTest, FollowsTheFingerThatPressedItWithinItsCircle) {
  const Vec2 centre{340, 560};  // screen pixels, y down
  PointerRouter::Route({P(1, centre + Vec2{50, 0}, true, true, false)});
  EXPECT_TRUE(stick->IsHeld());
  // 50 pixels of a 100-pixel radius.
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
  EXPECT_NEAR(stick->Vertical(), 0.0f, 1e-4f);
  EXPECT_NEAR(knob->transform()->localPosition().x, 50.0f, 1e-3f);
  EXPECT_NEAR(knob->transform()->localPosition().y, 0.0f, 1e-3f);

  // Screen y runs down, the stick's y up; far outside the base it stays on the rim.
  PointerRouter::Route({P(1, centre + Vec2{0, -400}, false, true, false)});
  // The finger is four radii above the centre, so the offset is cut back to length 1.
  EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-4f);
  EXPECT_NEAR(stick->value().Length(), 1.0f, 1e-4f);

  // A second finger elsewhere leaves the stick to the first.
  PointerRouter::Route({P(1, centre + Vec2{0, -400}, false, true, false), P(2, {1000, 100}, true, true, false)});
  EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-4f);

  // Finger 2 stays down, so letting go has to depend on which finger lifts and not on whether any
  // is left.
  PointerRouter::Route({P(1, centre, false, false, true), P(2, {1000, 100}, false, true, false)});
  EXPECT_FALSE(stick->IsHeld());
  EXPECT_EQ(stick->value(), Vec2{});
  EXPECT_EQ(knob->transform()->localPosition(), Vec3{});
}

TEST_F(VirtualJoystickTest, TheKnobStaysOnABaseThatItsAnchorPinsToACorner) {
  auto* rt = base->GetComponent<RectTransform>();
  rt->anchor = {0, 0};  // bottom-left corner: the base's centre is at screen (190, 530)
  // Now measured from the bottom left corner of the canvas, which puts the centre at screen y 720
  // - 190 = 530.
  base->transform()->SetLocalPosition({190, 190});
  Frame();
  Rect knobRect = RectTransform::SpaceRect(knob);
  Rect baseRect = RectTransform::SpaceRect(base);
  EXPECT_NEAR(knobRect.Center().x, baseRect.Center().x, 1e-3f);
  EXPECT_NEAR(knobRect.Center().y, baseRect.Center().y, 1e-3f);
  PointerRouter::Route({P(1, {190 + 100, 530}, true, true, false)});
  EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);
  // baseRect may be reused after the press because only the knob moves, here by the full radius.
  EXPECT_NEAR(RectTransform::SpaceRect(knob).Center().x, baseRect.Center().x + 100, 1e-3f);
}

TEST_F(VirtualJoystickTest, SwitchingItOffLetsGo) {
  PointerRouter::Route({P(1, {390, 560}, true, true, false)});
  ASSERT_TRUE(stick->IsHeld());
  // The finger is still down and no frame follows, so SetEnabled itself has to release the stick.
  stick->SetEnabled(false);
  EXPECT_FALSE(stick->IsHeld());
  EXPECT_EQ(stick->value(), Vec2{});
}

}  // namespace
}  // namespace enginetest
