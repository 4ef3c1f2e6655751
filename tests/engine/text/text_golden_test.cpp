#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/rect_transform.h"
#include "engine/text/text_label.h"
#include "engine/ui/canvas.h"
#include "tests/engine/render/render_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

class TextGoldenTest : public RenderTest {};

TEST_F(TextGoldenTest, ChineseLabelsInTheWorldAndOnACanvas) {
  ASSERT_TRUE(FontLibrary::Get().Available());
  MakeCamera(90, {0.96f, 0.88f, 0.74f, 1});  // paper; one world unit per pixel at 320x180
  // A wrapped, centred bubble line with a bold name and a coloured word.
  auto* bubble = GameObject::Create("Bubble");
  bubble->transform()->SetPosition({0, 30, 0});
  auto* line = bubble->AddComponent<TextLabel>();
  line->text = "<b>芬诺</b>：今天想喝一杯<color=#c4553b>茉莉花茶</color>，还是薄荷茶呢？";
  line->fontSize = 18;
  line->size = {200, 0};
  line->wrap = true;
  line->alignment = HorizontalAlign::Center;
  line->color = {0.29f, 0.19f, 0.15f, 1};
  // A rotated, scaled label half typed: only the first characters show.
  auto* sign = GameObject::Create("Sign");
  sign->transform()->SetPosition({-90, -45, 0});
  sign->transform()->SetLocalRotation(12);
  sign->transform()->SetLocalScale({1.5f, 1.5f, 1});
  auto* typed = sign->AddComponent<TextLabel>();
  typed->text = "茶馆开门啦";
  typed->fontSize = 14;
  typed->visibleCharacters = 3;
  typed->color = {0.33f, 0.5f, 0.3f, 1};
  // On a screen canvas, right-aligned in the bottom-right corner.
  auto* canvasGo = GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->referenceResolution = {320, 180};
  auto* corner = GameObject::Create("Corner", canvasGo->transform());
  corner->transform()->SetLocalPosition({155, -85, 0});
  auto* ui = corner->AddComponent<TextLabel>();
  ui->text = "第一章 «茶»";
  ui->fontSize = 12;
  ui->pivot = {1, 0};
  ui->alignment = HorizontalAlign::Right;
  ui->color = {0.24f, 0.22f, 0.34f, 1};

  SDL_Surface* frame = Render(320, 180);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(line->Layout().lines.size(), 2u);
  EXPECT_GOLDEN(frame, "text_chinese_labels");
}

TEST_F(TextGoldenTest, SmallZoomChangesKeepTheRasterisedGlyphs) {
  ASSERT_TRUE(FontLibrary::Get().Available());
  MakeCamera(90);
  auto* go = GameObject::Create("Label");
  auto* label = go->AddComponent<TextLabel>();
  label->text = "缩放时的文字";
  label->fontSize = 17;
  ASSERT_NE(Render(), nullptr);
  const auto first = GlyphAtlas::Get().RasterCount();
  for (float s : {1.02f, 1.05f, 0.97f, 1.0f}) {
    go->transform()->SetLocalScale({s, s, 1});
    Render();
  }
  EXPECT_EQ(GlyphAtlas::Get().RasterCount(), first);
  go->transform()->SetLocalScale({1.3f, 1.3f, 1});
  Render();
  EXPECT_EQ(GlyphAtlas::Get().RasterCount(), first + 6);  // one size up: each glyph once more
}

TEST_F(TextGoldenTest, ARectTransformGivesTheLabelItsRectangle) {
  ASSERT_TRUE(FontLibrary::Get().Available());
  MakeCamera(90);
  auto* canvasGo = GameObject::Create("Canvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->referenceResolution = {320, 180};
  auto* row = GameObject::Create("Row", canvasGo->transform());
  auto* rt = row->AddComponent<RectTransform>();
  rt->size = {60, 40};
  rt->anchor = {1, 0};  // the canvas's bottom-right corner
  rt->pivot = {1, 0};
  auto* label = row->AddComponent<TextLabel>();
  label->text = "一二三四五六七八";
  label->fontSize = 15;
  label->wrap = true;
  label->size = {999, 999};  // ignored: the RectTransform decides
  Render();
  EXPECT_EQ(label->Layout().lines.size(), 2u);  // 60 units hold four 15-unit characters
  const Rect bounds = label->Bounds();
  const Rect space = RectTransform::SpaceRect(row);
  EXPECT_NEAR(bounds.x, space.x, 0.01);
  EXPECT_NEAR(bounds.y, space.y, 0.01);
  EXPECT_NEAR(bounds.width, 60, 0.01);
  EXPECT_NEAR(bounds.x + bounds.width, 320, 0.5);  // pinned to the right edge of the screen
}

}  // namespace
}  // namespace enginetest
