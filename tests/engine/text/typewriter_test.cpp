#include "engine/text/typewriter.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/text/text_label.h"
#include "engine/text/utf8.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::TextLabel;
using engine::Typewriter;

class TypewriterTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    GameObject* go = GameObject::Create("Bubble");
    GameObject* text = GameObject::Create("Text", go->transform());
    label = text->AddComponent<TextLabel>();  // found among the children
    typer = go->AddComponent<Typewriter>();
    typer->onCharacterPrinted.Subscribe([this](char32_t c, int index) {
      printed.push_back(c);
      indices.push_back(index);
      ++printedThisFrame;
    });
    typer->onTextFinished.Subscribe([this] { ++finished; });
    Frame();
  }
  // Runs one frame and returns how many characters printed in it.
  int Step() {
    printedThisFrame = 0;
    Frame();
    return printedThisFrame;
  }

  TextLabel* label = nullptr;
  Typewriter* typer = nullptr;
  std::u32string printed;
  std::vector<int> indices;
  int printedThisFrame = 0;
  int finished = 0;
};

struct TypeCase {
  const char* text;
  float delay;
  std::vector<int> perFrame;  // characters printed in each frame after Type (60 fps)
  int finishedFrame;          // the frame that prints the last one; 0: inside Type
};

class TypewriterTable : public TypewriterTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(TypewriterTable, PrintsOnTimeAndFinishesOnce) {
  const TypeCase& c = GetParam();
  typer->Type(c.text, c.delay);
  if (c.finishedFrame == 0) {
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(typer->IsTyping());
  }
  std::vector<int> got;
  int finishedAt = finished ? 0 : -1;
  for (std::size_t f = 1; f <= c.perFrame.size(); ++f) {
    got.push_back(Step());
    if (finished && finishedAt < 0) finishedAt = static_cast<int>(f);
    if (finishedAt < 0) {
      EXPECT_TRUE(typer->IsTyping()) << "frame " << f;
      EXPECT_EQ(label->visibleCharacters, typer->printedCharacters());
    }
  }
  EXPECT_EQ(got, c.perFrame) << c.text;
  EXPECT_EQ(finishedAt, c.finishedFrame) << c.text;
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(typer->IsTyping());
  EXPECT_EQ(label->visibleCharacters, -1);
  // Exactly the text's characters, in order, tags left out.
  EXPECT_EQ(printed, engine::ParseRichText(c.text).Plain());
  for (std::size_t i = 0; i < indices.size(); ++i) EXPECT_EQ(indices[i], static_cast<int>(i));
}

INSTANTIATE_TEST_SUITE_P(Texts, TypewriterTable,
                         ::testing::Values(
                             // 0.05 s at 60 fps: one character every third frame.
                             TypeCase{"你好世界", 0.05f, {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0}, 12},
                             // Faster than the frame rate: several characters in one frame, one event each.
                             TypeCase{"abcdef", 0.01f, {1, 2, 2, 1, 0}, 4},
                             // Tags are not characters.
                             TypeCase{"<b>芬</b><wave>诺</wave>", 0.1f, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}, 12},
                             // A delay of 0 (or less) prints everything at once, inside Type.
                             TypeCase{"一二三", 0.0f, {0, 0}, 0}, TypeCase{"", 0.05f, {0}, 0}));

TEST_F(TypewriterTest, SkipShowsTheRestAndFinishesOnce) {
  typer->Type("今天喝什么茶？", 0.05f);
  for (int i = 0; i < 6; ++i) Step();
  ASSERT_EQ(typer->printedCharacters(), 2);
  typer->Skip();
  EXPECT_FALSE(typer->IsTyping());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(label->visibleCharacters, -1);
  EXPECT_EQ(printed.size(), 2u);  // skipped characters were not typed
  typer->Skip();
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(printed.size(), 2u);
}

TEST_F(TypewriterTest, ClearedFinishListenersAreNotCalledAndRetypingRestarts) {
  typer->Type("一二三四", 0.05f);
  Step();
  Step();
  Step();
  ASSERT_EQ(printed.size(), 1u);
  // A new line while the old one types: the old one never finishes.
  typer->Type("五六", 0.05f);
  EXPECT_EQ(label->text, "五六");
  EXPECT_EQ(label->visibleCharacters, 0);
  typer->onTextFinished.Clear();
  int afterClear = 0;
  typer->onTextFinished.Subscribe([&] { ++afterClear; });
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(afterClear, 1);
  EXPECT_EQ(printed, U"一五六");
}

TEST_F(TypewriterTest, ACharacterListenerMayStartTheNextText) {
  // The listener types a new line from inside the per-character event of the old one.
  bool switched = false;
  typer->onCharacterPrinted.Subscribe([&](char32_t, int) {
    if (!switched) {
      switched = true;
      typer->Type("新", 0.05f);
    }
  });
  typer->Type("abcdef", 0.01f);
  Step();  // 'a' prints, then the switch: b.. must not print as part of the new text
  EXPECT_EQ(printed, U"a");
  EXPECT_EQ(label->text, "新");
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(printed, U"a新");
  EXPECT_EQ(finished, 1);
}

TEST_F(TypewriterTest, AnimationsSwitchReachesTheLabel) {
  typer->SetAnimationsEnabled(false);
  typer->Type("<wave>波</wave>", 0.05f);
  EXPECT_FALSE(label->animations);
  typer->SetAnimationsEnabled(true);
  EXPECT_TRUE(label->animations);
}

TEST_F(TypewriterTest, WithoutALabelTypingIsALoggedError) {
  GameObject* lone = GameObject::Create("Lone");
  auto* t = lone->AddComponent<Typewriter>();
  t->Type("x", 0.05f);
  EXPECT_FALSE(t->IsTyping());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[Typewriter] no text label on 'Lone'"));
}

}  // namespace
