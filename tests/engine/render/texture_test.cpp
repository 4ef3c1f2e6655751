#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/draw_context.h"
#include "engine/render/texture.h"
#include "tests/engine/render/render_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

void Paint(Texture& t, int x, Uint32 rgba) {
  SDL_Surface* s = t.surface();
  Uint8* p = static_cast<Uint8*>(s->pixels) + 4 * x;
  p[0] = static_cast<Uint8>(rgba >> 24), p[1] = static_cast<Uint8>(rgba >> 16);
  p[2] = static_cast<Uint8>(rgba >> 8), p[3] = static_cast<Uint8>(rgba);
  t.MarkDirty();
}

// On the software renderer an image lives once, in the renderer's pixels: writes still show,
// and the pixels outlive the renderer.
TEST_F(RenderTest, ASharedImageShowsItsWritesAndOutlivesItsRenderer) {
  auto tex = Texture::Create(4, 1, "strip");
  Paint(*tex, 0, 0xFF0000FF);
  SDL_Surface* frame = Render(4, 1);  // installs the software renderer
  ASSERT_TRUE(frame && Graphics::softwareRenderer());
  ASSERT_NE(tex->Get(), nullptr);
  Paint(*tex, 1, 0x00FF00FF);  // after the upload: written in place

  auto drawStrip = [&] {
    DrawContext ctx;
    ctx.sdl = Graphics::renderer();
    ctx.view.viewport = {0, 0, 4, 1};
    ctx.view.center = {2, 0.5f};
    Quad q;
    q.texture = tex.get();
    q.size = {4, 1};
    q.position = {2, 0.5f};
    q.blend = BlendMode::Alpha;
    SDL_SetRenderDrawColor(ctx.sdl, 0, 0, 0, 255);
    SDL_RenderClear(ctx.sdl);
    ctx.Draw(q);
    SDL_RenderFlush(ctx.sdl);
  };
  drawStrip();
  EXPECT_EQ(PixelAt(frame, 0, 0).r, 255);
  EXPECT_EQ(PixelAt(frame, 1, 0).g, 255) << "a write after the upload shows";

  Graphics::ReleaseOffscreen();  // the renderer goes: the texture keeps its pixels
  ASSERT_NE(tex->surface(), nullptr);
  const Uint8* p = static_cast<const Uint8*>(tex->surface()->pixels);
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[5], 255);
  frame = Render(4, 1);  // and draws again under a new one
  drawStrip();
  EXPECT_EQ(PixelAt(frame, 1, 0).g, 255);
}

}  // namespace
}  // namespace enginetest
