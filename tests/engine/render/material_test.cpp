/*
 * Checks materials from three sides: the values that presets carry, what the JSON reader does with
 * bad input, and the pixels the effects give. The first two groups read the fixture's log as well
 * as the material, since a bad file shows up as a log entry and a default value rather than as a
 * failure. The drawing tests give each hero its own material instance and change single floats on
 * it before rendering.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"

#include "engine/render/light2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

class MaterialTest : public RenderTest {
 protected:
  // Keeps a preset read by an earlier test from being reused, so that each test does its own
  // reading and logging.
  void SetUp() override { Material::ClearPresetCache(); }
  // The position is where the sprite's pivot goes, near the hero's feet, so the figure stands
  // mostly above it.
  SpriteRenderer* Hero(Vec2 pos, float scale = 0.5f) {
    auto* go = GameObject::Create("hero");
    go->transform()->SetPosition(pos);
    go->transform()->SetLocalScale({scale, scale, 1});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSpritePath("sprites/fennow/idle_0.svg");
    return r;
  }
};

TEST_F(MaterialTest, PresetsCarryTheirEffects) {
  struct Case {
    const char* name;
    const char* keyword;  // "" for none
    Color color;
  } cases[] = {
      {"default", "", Color::White()},
      {"highlight", "HIGHLIGHT_ON", Color::White()},
      {"dimmed", "", {0.55f, 0.55f, 0.6f, 0.85f}},
      {"warning", "", {1.0f, 0.42f, 0.36f, 1.0f}},
      {"outline_blink", "OUTLINE_ON", Color::White()},
      {"greyscale", "GREYSCALE_ON", Color::White()},
      {"ring", "RING_ON", Color::White()},
  };
  for (const Case& c : cases) {
    Material m = Material::Preset(c.name);
    EXPECT_EQ(m.name(), c.name);
    EXPECT_EQ(m.color, c.color) << c.name;
    // A named keyword has to be on, though others may be too; a case without one demands that no
    // keyword is set at all.
    if (*c.keyword) EXPECT_TRUE(m.IsKeywordEnabled(c.keyword)) << c.name;
    else EXPECT_TRUE(m.keywords().empty()) << c.name;
  }
  // Reading the presets must not log anything, or a misspelt member could hide behind matching
  // values.
  EXPECT_TRUE(log_.Entries().empty());
  Material ring = Material::Preset("ring");
  EXPECT_FLOAT_EQ(ring.GetFloat("_Arc2"), 360);
  EXPECT_GT(Material::Preset("outline_blink").GetFloat("_BlinkSpeed"), 0);
}

TEST_F(MaterialTest, EveryShippedPresetReadsCleanly) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Files::AssetPath("materials"))) {
    if (entry.path().extension() != ".json") continue;
    ++count;
    auto text = Files::ReadText(entry.path().string());
    ASSERT_TRUE(text);
    // The material itself is dropped; only what the reader logs about it counts here.
    Material::FromJson(*text, entry.path().stem().string());
  }
  // Guards against a pass on an empty or misplaced folder, where the loop would check nothing.
  EXPECT_GE(count, 7);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // log.
  EXPECT_TRUE(log_.Entries().empty()) << log_.Entries().front().text;
}

TEST_F(MaterialTest, EachRendererOwnsItsInstance) {
  auto* a = Hero({0, 0});
  auto* b = Hero({0, 0});
  a->SetMaterial(Material::Preset("ring"));
  b->SetMaterial(Material::Preset("ring"));
  // Writes go through material() on one renderer. The checks below then look at the other renderer
  // and at a newly fetched preset, as a shared instance would leak the 90 into either.
  a->material().SetFloat("_Arc2", 90);
  a->material().EnableKeyword("GREYSCALE_ON");
  EXPECT_FLOAT_EQ(b->material().GetFloat("_Arc2"), 360);
  EXPECT_FALSE(b->material().IsKeywordEnabled("GREYSCALE_ON"));
  EXPECT_FLOAT_EQ(Material::Preset("ring").GetFloat("_Arc2"), 360);
}

TEST_F(MaterialTest, BadPresetsWarnAndGiveTheDefault) {
  Material unknown = Material::Preset("no_such_material");
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "unknown material preset 'no_such_material'"));
  EXPECT_TRUE(unknown.keywords().empty());
  EXPECT_EQ(unknown.color, Color::White());
  // Odd shapes are warnings; what the reader refuses (not an object, numbers beyond float range)
  // is an error naming the file and the place in it.
  struct Case {
    const char* json;
    LogLevel level;
    const char* message;
  } cases[] = {
      {"[1, 2]", LogLevel::Error, "materials/bad.json: expected a JSON object at the top"},
      {R"({"color": [1, 0]})", LogLevel::Warning, "materials/bad.json: color: must be"},
      {R"({"keywords": "GREYSCALE_ON"})", LogLevel::Warning, "keywords must be a list"},
      {R"({"floats": {"_Arc1": "ten"}})", LogLevel::Warning, "float _Arc1 is not a number"},
      {R"({"shine": 3})", LogLevel::Warning, "unknown member 'shine'"},
      {R"({"floats": {"_Arc1": 1e39}})", LogLevel::Error,
       "materials/bad.json: floats._Arc1: the number 1e+39 is beyond float range"},
      {R"({"color": [1, 1e999, 1]})", LogLevel::Error,
       "materials/bad.json: color[1]: the number 1e999 is beyond the range"},
  };
  // The two large numbers fail differently: 1e39 fits a double but not a float, whose limit is
  // about 3.4e38, while 1e999 is beyond a double too. In every case the bad member must leave the
  // material as the default.
  for (const Case& c : cases) {
    log_.Clear();
    Material m = Material::FromJson(c.json, "bad");
    EXPECT_TRUE(log_.Contains(c.level, c.message)) << c.json;
    EXPECT_TRUE(m.keywords().empty());
    EXPECT_EQ(m.color, Color::White());
    // The fallback of -1 comes back only if _Arc1 was never stored, so a half-read value cannot
    // pass unnoticed.
    EXPECT_FLOAT_EQ(m.GetFloat("_Arc1", -1), -1);
  }
}

TEST_F(MaterialTest, EffectsDrawAsTheirPresetsSay) {
  MakeCamera(120, {0.95f, 0.92f, 0.85f, 1});
  const char* presets[] = {"default", "highlight", "dimmed", "warning", "outline", "greyscale", "ring"};
  // Seven heroes at steps of 60 run from -180 to 180. At scale 0.28 each is 56 units wide, so
  // neighbours do not overlap, and the camera shows about 213 units to either side.
  float x = -180;
  for (const char* name : presets) {
    auto* r = Hero({x, -40}, 0.28f);
    r->SetMaterial(Material::Preset(name));
    // A full ring would hide whether the arc is honoured, so the picture uses a part of it.
    if (std::string(name) == "ring") {
      r->material().SetFloat("_Arc1", 45);
      r->material().SetFloat("_Arc2", 270);
    }
    x += 60;
  }
  // A half-transparent tint through the renderer colour and "_Alpha".
  auto* faded = Hero({0, 50}, 0.28f);
  faded->color = {0.4f, 0.6f, 1.0f, 1};
  faded->material().SetFloat("_Alpha", 0.5f);
  SDL_Surface* frame = Render(480, 270);
  ASSERT_NE(frame, nullptr);
  EXPECT_GOLDEN(frame, "material_effects");
}

// The table fixes the meaning of the angles: degrees, starting at the top and running clockwise.
// From 0 to 90 is therefore the top right quarter, and 90 to 270 the whole lower half.
TEST_F(MaterialTest, RingSegmentShowsOnlyItsArc) {
  MakeCamera(90, {0, 0, 0, 1});
  auto* r = Hero({0, 0}, 0.5f);
  r->SetSpritePath("sprites/ui/curtain_white.svg");
  r->transform()->SetLocalScale({0.1f, 0.2f, 1});  // 128 x 144 units, centred
  r->SetMaterial(Material::Preset("ring"));
  struct Case {
    float arc1, arc2;
    bool topRight, bottomRight, bottomLeft, topLeft;
  } cases[] =
      {
          {0, 360, true, true, true, true},       {0, 90, true, false, false, false},
          {90, 270, false, true, true, false},    {0, 270, true, true, true, false},
          {200, 100, false, false, false, false},  // empty when the end is before the start
      };
  for (const Case& c : cases) {
    r->material().SetFloat("_Arc1", c.arc1);
    r->material().SetFloat("_Arc2", c.arc2);
    SDL_Surface* f = Render(320, 180);
    ASSERT_NE(f, nullptr);
    // The background is black and the curtain nearly white, so a red value above 128 means that
    // the arc covers the point.
    auto lit = [&](int x, int y) { return PixelAt(f, x, y).r > 128; };
    // The four points lie on the diagonals, at 45, 135, 225 and 315 degrees, well away from the
    // quarter edges where smoothing could blur the answer. For 0..270 the first three are lit and
    // 315 is not. At 30 pixels from the centre they are also inside the 128 x 144 sprite.
    EXPECT_EQ(lit(160 + 30, 90 - 30), c.topRight) << c.arc1 << ".." << c.arc2;
    EXPECT_EQ(lit(160 + 30, 90 + 30), c.bottomRight) << c.arc1 << ".." << c.arc2;
    EXPECT_EQ(lit(160 - 30, 90 + 30), c.bottomLeft) << c.arc1 << ".." << c.arc2;
    EXPECT_EQ(lit(160 - 30, 90 - 30), c.topLeft) << c.arc1 << ".." << c.arc2;
  }
}

}  // namespace
}  // namespace enginetest
