// The background movers: a falling leaf keeps falling, starting again at the top each time it
// has left the bottom of the screen.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "src/game.h"
#include "src/presentation/background/constant_scroll.h"
#include "src/presentation/background/looping_fall.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using fennow::Background::ConstantScroll;
using fennow::Background::LoopingFall;

class BackgroundTest : public GameTest {
 protected:
  BackgroundTest() { fennow::RegisterGameTypes(); }
};

TEST_F(BackgroundTest, AFallingLeafStartsAgainAtTheTopEachTimeItLeavesTheBottom) {
  auto* leaf = engine::GameObject::Create("Leaf");
  leaf->transform()->SetPosition({100, 300, 0});
  leaf->AddComponent<ConstantScroll>()->movementVector = {-10, -200, 0};
  auto* loop = leaf->AddComponent<LoopingFall>();
  loop->bottomY = -400;
  loop->topY = 400;
  loop->leftBound = -500;
  loop->rightBound = 500;
  int restarts = 0;
  float lastY = 300;
  // 20 s at 200 units a second: five falls through the 800 units of screen.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    Frame();
    const engine::Vec3 p = leaf->transform()->position();
    ASSERT_GE(p.y, -400.0f);
    ASSERT_LE(p.y, 400.0f);
    ASSERT_GE(p.x, -500.0f - 1);
    ASSERT_LE(p.x, 500.0f);
    if (p.y > lastY) {
      ++restarts;
      EXPECT_GT(p.y, 390.0f) << "it starts again at the top, less what it fell past the bottom";
    }
    lastY = p.y;
  }
  EXPECT_EQ(restarts, 5);
}

}  // namespace
}  // namespace gametest
