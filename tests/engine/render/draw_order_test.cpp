/*
 * Checks the order in which drawables are painted. Make() adds sprites with a layer and an order,
 * and Order() reads the names back from the sorted list in Graphics, so most tests compare names
 * without drawing anything. The last test renders overlapping squares to show that the order holds
 * on screen too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/engine/render/render_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

class DrawOrderTest : public RenderTest {
 protected:
  SpriteRenderer* Make(const std::string& name, const std::string& layer, int order) {
    auto* go = GameObject::Create(name);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sortingLayer = layer;
    r->sortingOrder = order;
    return r;
  }
  // The names run from back to front: the first is painted first and ends up lowest. The list is
  // asked for anew on each call, so changes made in between must show.
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (Drawable* d : Graphics::SortedDrawList()) names.push_back(d->gameObject()->name);
    return names;
  }
};

TEST_F(DrawOrderTest, LayerThenOrderThenCreation) {
  // The layer outranks the order: "fg" comes last in spite of its -5, and "bg" first in spite of
  // its 100.
  Make("fg", "Foreground", -5);
  Make("b2", "Default", 2);
  Make("a2", "Default", 2);  // same layer and order as b2: created later, drawn later
  Make("bg", "Background", 100);
  Make("a0", "Default", 0);
  Make("neg", "Default", -1);
  EXPECT_EQ(Order(), (std::vector<std::string>{"bg", "neg", "a0", "b2", "a2", "fg"}));
}

TEST_F(DrawOrderTest, OrderChangesTakeEffectAndHiddenOnesDropOut) {
  auto* a = Make("a", "Default", 0);
  auto* b = Make("b", "Default", 1);
  auto* c = Make("c", "Default", 2);
  // A plain field write with no call to announce it; the next list must still put "a", now at 5,
  // after "c" at 2.
  a->sortingOrder = 5;
  b->SetEnabled(false);
  EXPECT_EQ(Order(), (std::vector<std::string>{"c", "a"}));
  c->gameObject()->SetActive(false);
  b->SetEnabled(true);
  EXPECT_EQ(Order(), (std::vector<std::string>{"b", "a"}));
  Destroy(a->gameObject());
  Frame();
  EXPECT_EQ(Order(), (std::vector<std::string>{"b"}));
}

TEST_F(DrawOrderTest, UnknownLayerSortsAsDefaultWithOneWarning) {
  Make("bg", "Background", 0);
  Make("odd", "NoSuchLayer", 1);
  Make("def", "Default", 0);
  EXPECT_EQ(Order(), (std::vector<std::string>{"bg", "def", "odd"}));
  // Sorts a second time to prove that the warning is not repeated for a layer already reported.
  Order();
  EXPECT_EQ(log_.Count("unknown sorting layer 'NoSuchLayer'"), 1);
}

TEST_F(DrawOrderTest, CanvasChildrenAreDrawnByTheirCanvasNotTheWorldList) {
  auto* world = GameObject::Create("WorldCanvas");
  auto* wc = world->AddComponent<Canvas>();
  // In world space the canvas sorts like a sprite, and its order of 1 puts it between "hero" at 0
  // and "front" at 2.
  wc->renderMode = Canvas::RenderMode::WorldSpace;
  wc->sortingOrder = 1;
  auto* child = GameObject::Create("bubble", world->transform());
  child->AddComponent<Image>();
  auto* screen = GameObject::Create("Hud");
  screen->AddComponent<Canvas>();
  GameObject::Create("button", screen->transform())->AddComponent<Image>();
  Make("hero", "Default", 0);
  Make("front", "Default", 2);
  // The world canvas is one entry among the sprites; the screen canvas draws on top of it all.
  EXPECT_EQ(Order(), (std::vector<std::string>{"hero", "WorldCanvas", "front"}));
}

TEST_F(DrawOrderTest, OverlapsFollowTheOrderOnScreen) {
  // A half height of 90 on a frame 180 pixels high gives one pixel per world unit, with the origin
  // at pixel (160, 90).
  MakeCamera(90, {1, 1, 1, 1});
  struct Sq {
    const char* name;
    Vec2 pos;
    int order;
    Color color;
  } squares[] = {
      {"red", {-20, 0}, 3, {0.9f, 0.2f, 0.2f, 1}},
      {"green", {0, 10}, 1, {0.2f, 0.8f, 0.3f, 1}},
      {"blue", {20, 0}, 2, {0.2f, 0.3f, 0.9f, 1}},
  };
  for (const Sq& s : squares) {
    auto* r = Make(s.name, "Default", s.order);
    r->SetSpritePath("sprites/ui/curtain_white.svg");
    r->transform()->SetPosition(s.pos);
    r->transform()->SetLocalScale({0.05f, 0.1f, 1});
    r->color = s.color;
  }
  SDL_Surface* frame = Render(320, 180);
  ASSERT_NE(frame, nullptr);
  // Red (order 3) covers green where they overlap; blue (2) covers green but not red.
  Rgba redOverGreen = PixelAt(frame, 160 - 25, 80);
  // Pixel (135, 80) is world (-25, 10). Red's tint is about 230 red and 51 green, while green's is
  // about 51 and 204, so the wrong square on top would fail both checks.
  EXPECT_GT(redOverGreen.r, 180);
  EXPECT_LT(redOverGreen.g, 100);
  EXPECT_GOLDEN(frame, "draw_order_overlap");
}

}  // namespace
}  // namespace enginetest
