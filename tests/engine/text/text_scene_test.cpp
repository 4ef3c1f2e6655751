// Labels, typewriters and animators set up from a scene file, as the game's scenes do.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/text/text_label.h"
#include "engine/text/typewriter.h"
#include "tests/engine/scene/scene_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

// Three relative files are written first, then the scene that refers to them, and Load comes last
// because it reads what is on disk by then.
TEST_F(SceneTest, TextAndAnimatorComponentsReadTheirSceneFields) {
  Write("sprites/lamp_0.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
  Write("sprites/lamp_1.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
  // The controller starts in Off, its first listed state, and its one transition leads to On once
  // the bool parameter "on" is true.
  Write("anim/lamp.json", R"({"parameters": {"on": "bool"},
      "clips": {"off": {"frames": ["lamp_0.svg"]}, "on": {"frames": ["lamp_1.svg"]}},
      "states": [{"name": "Off", "clip": "off"}, {"name": "On", "clip": "on"}],
      "transitions": [{"from": "Off", "to": "On", "when": "on"}]})");
  // The Typewriter sits on Bubble and the TextLabel on its child Text, so the typewriter has to
  // find its label among the children.
  WriteScene("Street", R"({"objects": [
    {"name": "Bubble", "components": [{"type": "Typewriter", "fields": {"animations": false}}],
     "children": [{"name": "Text", "components": [{"type": "TextLabel", "fields": {
        "text": "<wave>你好</wave>", "fontSize": 24, "bold": true, "color": [0.2, 0.1, 0.1, 1],
        "lineSpacing": 1.2, "alignment": "Center", "verticalAlignment": "Middle",
        "size": [300, 80], "wrap": true, "pivot": [0.5, 0], "sortingOrder": 4}}]}]},
    {"name": "Lamp", "components": [{"type": "Animator", "fields": {"controller": "anim/lamp.json", "speed": 2}}]}
  ]})");
  Load("Street");
  auto* label = Comp<TextLabel>("Bubble/Text");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "<wave>你好</wave>");
  EXPECT_EQ(label->fontSize, 24);
  EXPECT_TRUE(label->bold);
  // The scene file gives the alignments as the words "Center" and "Middle", which must arrive as
  // the matching enum values.
  EXPECT_EQ(label->alignment, HorizontalAlign::Center);
  EXPECT_EQ(label->verticalAlignment, VerticalAlign::Middle);
  EXPECT_EQ(label->size, (Vec2{300, 80}));
  EXPECT_EQ(label->sortingOrder, 4);
  EXPECT_FALSE(label->animations);  // the typewriter handed its switch down
  auto* typer = Comp<Typewriter>("Bubble");
  ASSERT_NE(typer, nullptr);
  EXPECT_EQ(typer->label(), label);
  auto* lamp = Comp<Animator>("Lamp");
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->speed, 2);
  EXPECT_EQ(lamp->CurrentStateName(), "Off");
  // Setting the parameter does not by itself show the new state; the test runs a frame before it
  // expects the transition to have been taken.
  lamp->SetBool("on", true);
  Frame();
  EXPECT_EQ(lamp->CurrentStateName(), "On");
  EXPECT_EQ(lamp->CurrentSprite(), "lamp_1.svg");
  EXPECT_FALSE(log_.Contains(LogLevel::Error, "[Animator]")) << Errors();
  EXPECT_FALSE(log_.Contains(LogLevel::Warning, "[Animator]"));
}

}  // namespace
}  // namespace enginetest
