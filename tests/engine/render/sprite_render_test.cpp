/*
 * Draws one hero sprite four times in a single frame and compares it with a golden image, so
 * pivot, flip, tint and rotation are checked together.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

class SpriteRenderTest : public RenderTest {};

TEST_F(SpriteRenderTest, HeroSpritesWithPivotFlipTintAndRotation) {
  MakeCamera(120);
  struct Case {
    Vec3 pos;
    bool flip;
    Color color;
    float rotation;
    float scale;
  } cases[] = {
      {{-140, -100}, false, Color::White(), 0, 1},
      {{-40, -100}, true, Color::White(), 0, 1},
      {{60, -100}, false, {1, 0.4f, 0.4f, 0.6f}, 0, 0.6f},
      {{140, -20}, false, Color::White(), 90, 0.5f},
  };
  // The first two cases differ only in position and flip, so an unmirrored second hero stands out
  // in the picture. The sprite is asserted before drawing because a renderer without one would
  // simply leave a gap in the frame.
  for (const Case& c : cases) {
    auto* go = GameObject::Create("hero");
    go->transform()->SetPosition(c.pos);
    go->transform()->SetLocalRotation(c.rotation);
    go->transform()->SetLocalScale({c.scale, c.scale, 1});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSpritePath("sprites/fennow/idle_0.svg");
    ASSERT_TRUE(r->sprite());
    r->flipX = c.flip;
    r->color = c.color;
  }
  SDL_Surface* frame = Render(480, 270);
  ASSERT_NE(frame, nullptr);
  EXPECT_GOLDEN(frame, "sprites_pivot_flip_tint_rotation");
}

}  // namespace
}  // namespace enginetest
