#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "tests/engine/render/render_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

class SceneRenderTest : public RenderTest {};

// The drawing components read from a scene file: camera with letterbox, sprites with materials,
// particles and a scaled canvas with a nine-slice image and an anchored button.
TEST_F(SceneRenderTest, SceneFileDrawsAsWritten) {
  Graphics::SetScreenSize(640, 480);  // 4:3, letterboxed
  ASSERT_TRUE(SceneManager::Get().LoadScene("RenderSmoke"));
  Frame(10);
  GameObject* ghost = world().Find("Ghost");
  ASSERT_NE(ghost, nullptr);
  auto* r = ghost->GetComponent<SpriteRenderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->flipX);
  EXPECT_TRUE(r->material().IsKeywordEnabled("OUTLINE_ON"));
  EXPECT_FLOAT_EQ(r->material().color.a, 0.9f);
  auto* bubble = world().Find("Hud/Bubble")->GetComponent<Image>();
  ASSERT_TRUE(bubble->sprite);
  EXPECT_EQ(bubble->EffectiveType(), Image::Type::Sliced);
  SDL_Surface* f = Render(640, 480);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(PixelAt(f, 320, 10).r, 0);  // the letterbox bar
  EXPECT_GOLDEN(f, "scene_render_smoke");
}

}  // namespace
}  // namespace enginetest
