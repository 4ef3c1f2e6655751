/*
 * Follows sprites from their metadata and image files, through rasterising at the size shown, to
 * the shared cache and its memory budget. Bad input is expected to give defaults or nothing, with
 * a log entry, and not to stop the caller. The later tests watch rasterCount(), Count() and
 * HeldBytes() to see when work is repeated and when memory is let go. The cache is shared by the
 * whole program, so tests that count its contents clear it first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/engine/temp_dir.h"

namespace enginetest {
namespace {

using namespace engine;

class SpriteTest : public RenderTest {};

TEST_F(SpriteTest, MetadataIsReadAndBadMembersFallBackToDefaults) {
  struct Case {
    const char* json;
    Vec2 pivot;
    float ppu;
    bool border;
    const char* warning;  // empty: none expected
  } cases[] = {
      {R"({"pivot": [0.5, 0.05], "pixelsPerUnit": 1})", {0.5f, 0.05f}, 1, false, ""},
      {R"({"pivot": [0, 1], "pixelsPerUnit": 2, "border": [12, 12, 12, 12]})", {0, 1}, 2, true, ""},
      {R"({"pivot": "middle"})", {0.5f, 0.5f}, 1, false, "pivot must be [x, y]"},
      {R"({"pixelsPerUnit": 0})", {0.5f, 0.5f}, 1, false, "pixelsPerUnit must be a positive number"},
      {R"({"border": [1, 2, -3, 4]})", {0.5f, 0.5f}, 1, false, "border must be"},
      {R"({"pivot": [0.5, 1e39], "pixelsPerUnit": 2})",
       {0.5f, 0.5f},
       2,
       false,
       "test.meta.json: pivot[1]: the number 1e+39 is beyond float range"},
      {R"({"pixelsPerUnit": -1e999})", {0.5f, 0.5f}, 1, false, "test.meta.json: pixelsPerUnit: the number -1e999"},
      {R"([1, 2])", {0.5f, 0.5f}, 1, false, "test.meta.json: expected a JSON object at the top"},
      {R"({"pivot": [0.5, 0.)", {0.5f, 0.5f}, 1, false, "test.meta.json: malformed JSON"},
      {"", {0.5f, 0.5f}, 1, false, "test.meta.json: malformed JSON"},
  };
  // Members fall back one by one: a pivot with 1e39 in it becomes the default (0.5, 0.5), while
  // the pixelsPerUnit of 2 beside it is kept. A list with one bad entry is dropped whole, as the
  // border with -3 shows.
  for (const Case& c : cases) {
    log_.Clear();
    SpriteMeta m = Sprite::ParseMeta(c.json, "test.meta.json");
    EXPECT_EQ(m.pivot, c.pivot) << c.json;
    EXPECT_FLOAT_EQ(m.pixelsPerUnit, c.ppu) << c.json;
    EXPECT_EQ(m.HasBorder(), c.border) << c.json;
    if (*c.warning) EXPECT_TRUE(log_.Contains(c.warning)) << c.json;
    else EXPECT_TRUE(log_.Entries().empty()) << c.json;
  }
}

TEST_F(SpriteTest, LoadsSvgWithItsMetadataAndPngWithout) {
  auto hero = SpriteCache::Load("sprites/fennow/idle_0.svg");
  ASSERT_TRUE(hero);
  EXPECT_TRUE(hero->isVector());
  EXPECT_EQ(hero->size(), (Vec2{200, 240}));
  EXPECT_EQ(hero->meta().pivot, (Vec2{0.5f, 0.05f}));
  auto bubble = SpriteCache::Load("sprites/ui/speech_bubble.svg");
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(bubble->meta().HasBorder());
  // This borrows a golden reference as a plain PNG without metadata, so the picture must stay 320
  // x 180 even if it is drawn anew. Its size is then its pixel size and its pivot the centre.
  auto png = Sprite::LoadFile(std::string(FENNOW_TEST_DATA) + "/golden/draw_order_overlap.png");
  ASSERT_TRUE(png);
  EXPECT_FALSE(png->isVector());
  EXPECT_EQ(png->size(), (Vec2{320, 180}));
  EXPECT_EQ(png->meta().pivot, (Vec2{0.5f, 0.5f}));
}

TEST_F(SpriteTest, MissingAndBrokenFilesAreLoggedOnceAndGiveNothing) {
  EXPECT_EQ(SpriteCache::Load("sprites/none/such.svg"), nullptr);
  // The failure is remembered: a second request gives null again without another log entry, so a
  // missing file does not fill the log every frame.
  EXPECT_EQ(SpriteCache::Load("sprites/none/such.svg"), nullptr);
  EXPECT_EQ(log_.Count("cannot read"), 1);
  // A renderer with no sprite draws nothing and does not complain.
  MakeCamera();
  auto* r = GameObject::Create("empty")->AddComponent<SpriteRenderer>();
  r->SetSpritePath("sprites/none/such.svg");
  EXPECT_NE(Render(), nullptr);
  EXPECT_EQ(r->Bounds().width, 0);
}

TEST_F(SpriteTest, DamagedImageFilesDrawNothingWithAWarning) {
  const TempDir dir("sprite");
  struct Case {
    const char* file;
    // A std::string with an explicit length, because the PNG case contains zero bytes. Built from
    // the bare literal it would end at the first of them, after 8 of its 16 bytes.
    std::string bytes;
  } cases[] = {
      {"empty.svg", ""},
      {"garbage.svg", "<svg this is not"},
      {"text.png", "hello, not a picture"},
      {"broken_body.svg", R"(<svg width="10" height="10"><path d="M zz q!)"},
      {"truncated.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
  };
  for (const Case& c : cases) {
    // The stream written below is a temporary that closes at the end of its statement, so the
    // bytes are on disk before LoadFile opens the file.
    const std::string path = (dir / c.file).string();
    { std::ofstream(path, std::ios::binary) << c.bytes; }
    log_.Clear();
    auto s = Sprite::LoadFile(path);
    // Either outcome is accepted, as it depends on the decoder how much of a damaged file it
    // takes. A refused file must be named in a warning.
    if (s) {
      // A decoder may still make something of it; then it must be usable.
      EXPECT_GT(s->imageSize().x, 0) << c.file;
      for (int frame = 0; frame < 3; ++frame) s->TextureFor(1.0f);  // may be empty, must not crash
      EXPECT_LE(log_.Count("cannot rasterise"), 1) << c.file << ": told once, not every frame";
    } else {
      EXPECT_TRUE(log_.Contains(LogLevel::Warning, path)) << c.file;
      EXPECT_TRUE(log_.Contains(LogLevel::Warning, "draws nothing")) << c.file;
    }
  }
}

// Each scale asked for maps to a kept image if one is close enough, and otherwise costs one
// rasterisation. Comparing pointers shows reuse, and rasterCount() shows the cost.
TEST_F(SpriteTest, SvgIsRasterisedAtTheShownSizeAndOnlyAgainOnALargeZoomChange) {
  auto s = SpriteCache::Load("sprites/fennow/idle_0.svg");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->rasterCount(), 0);  // the size comes from the file; pixels wait until shown
  EXPECT_EQ(s->size(), (Vec2{200, 240}));
  auto natural = s->TextureFor(1.0f);
  EXPECT_EQ(natural->width(), 200);
  int rasters = s->rasterCount();
  // Small zoom changes keep the image.
  EXPECT_EQ(s->TextureFor(1.08f), natural);
  EXPECT_EQ(s->TextureFor(0.93f), natural);
  EXPECT_EQ(s->rasterCount(), rasters);
  // Twice the size: a new, sharper image about twice as wide.
  auto big = s->TextureFor(2.0f);
  EXPECT_NE(big, natural);
  EXPECT_NEAR(big->width(), 400, 2);
  EXPECT_EQ(s->rasterCount(), rasters + 1);
  // Back at 1: the cached bucket, no new rasterisation.
  EXPECT_EQ(s->TextureFor(1.0f), natural);
  EXPECT_EQ(s->rasterCount(), rasters + 1);
  // Far smaller: the large images are let go (an octave or more above what is shown).
  natural.reset();
  big.reset();
  auto tiny = s->TextureFor(0.25f);
  EXPECT_NEAR(tiny->width(), 50, 2);
  EXPECT_EQ(s->TextureFor(2.0f)->width(), 400);  // rasterised again
  // The three are the first image at 2, the one at 0.25, and the one at 2 made again after it had
  // been dropped.
  EXPECT_EQ(s->rasterCount(), rasters + 3);
}

TEST_F(SpriteTest, CacheSharesSpritesAndSweepFreesUnusedOnes) {
  SpriteCache::Clear();
  auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
  a->SetSpritePath("sprites/fennow/idle_0.svg");
  b->SetSpritePath("sprites/fennow/idle_0.svg");
  // Equal pointers: two renderers with the same path share one sprite and its rasterised images.
  EXPECT_EQ(a->sprite(), b->sprite());
  { auto unused = SpriteCache::Load("sprites/fennow/idle_1.svg"); }
  EXPECT_EQ(SpriteCache::Count(), 2u);
  EXPECT_EQ(SpriteCache::Sweep(), 1u);  // idle_1: nobody holds it
  Destroy(a->gameObject());
  Destroy(b->gameObject());
  // The frame lets the destroyed renderers go and release their sprite; only then can the sweep
  // free it.
  Frame();
  EXPECT_EQ(SpriteCache::Sweep(), 1u);
  EXPECT_EQ(SpriteCache::Count(), 0u);
}

TEST_F(SpriteTest, OverItsBudgetTheCacheKeepsOnlyTheSizesShownNow) {
  SpriteCache::Clear();
  auto* r = GameObject::Create("hero")->AddComponent<SpriteRenderer>();
  r->SetSpritePath("sprites/fennow/idle_0.svg");
  const std::shared_ptr<Sprite> s = r->sprite();
  auto big = s->TextureFor(2.0f);
  auto shown = s->TextureFor(0.5f);  // zoomed out: two sizes kept
  // Only the sprite may hold the large image from here on, while the test keeps its reference to
  // the size in use.
  big.reset();
  const std::size_t both = SpriteCache::HeldBytes();
  SpriteCache::Sweep();
  EXPECT_EQ(SpriteCache::HeldBytes(), both) << "within the budget nothing is dropped";
  // A budget of one byte can't be met, so the sweep drops all it may. What is left is the image
  // for scale 0.5, about 100 x 120 pixels at 4 bytes, or 48000 bytes, where the one for scale 2
  // took about 768000.
  SpriteCache::SetBudgetBytes(1);
  SpriteCache::Sweep();
  // The budget is a setting of the whole cache and would otherwise stay at one byte for the tests
  // that follow.
  SpriteCache::SetBudgetBytes(96u << 20);
  EXPECT_EQ(SpriteCache::HeldBytes(), static_cast<std::size_t>(shown->width() * shown->height() * 4));
  const int rasters = s->rasterCount();
  EXPECT_EQ(s->TextureFor(0.5f), shown) << "the size shown stays";
  EXPECT_EQ(s->rasterCount(), rasters);
}

}  // namespace
}  // namespace enginetest
