/*
 * Makes the alignment enums, TextLabel and Typewriter known to the component registry, tying
 * string names to enum values, member pointers and methods. A member absent from these chains is
 * not registered here under a name.
 */
#include "engine/text/text_types.h"

#include "engine/scene/registry.h"
#include "engine/text/text_label.h"
#include "engine/text/typewriter.h"

namespace engine {

void RegisterTextTypes(ComponentRegistry& reg) {
  reg.Enum<HorizontalAlign>(
      "HorizontalAlign",
      {{"Left", HorizontalAlign::Left}, {"Center", HorizontalAlign::Center}, {"Right", HorizontalAlign::Right}});
  reg.Enum<VerticalAlign>(
      "VerticalAlign",
      {{"Top", VerticalAlign::Top}, {"Middle", VerticalAlign::Middle}, {"Bottom", VerticalAlign::Bottom}});
  // visibleCharacters is left out: it is run-time state that Typewriter overwrites while revealing
  // text. The sorting fields are listed through TextLabel although its own class body doesn't
  // declare them.
  reg.Type<TextLabel>("TextLabel")
      .Field("text", &TextLabel::text)
      .Field("fontSize", &TextLabel::fontSize)
      .Field("bold", &TextLabel::bold)
      .Field("color", &TextLabel::color)
      .Field("lineSpacing", &TextLabel::lineSpacing)
      .Field("alignment", &TextLabel::alignment)
      .Field("verticalAlignment", &TextLabel::verticalAlignment)
      .Field("size", &TextLabel::size)
      .Field("wrap", &TextLabel::wrap)
      .Field("pivot", &TextLabel::pivot)
      .Field("richText", &TextLabel::richText)
      .Field("animations", &TextLabel::animations)
      .Field("unlit", &TextLabel::unlit)
      .Field("sortingLayer", &TextLabel::sortingLayer)
      .Field("sortingOrder", &TextLabel::sortingOrder)
      .Method("SetText", &TextLabel::SetText)
      .Method("SetAlpha", &TextLabel::SetAlpha);
  // Type is not among the methods, so text and delay are not set through this registration.
  reg.Type<Typewriter>("Typewriter")
      .Field("animations", &Typewriter::animations)
      .Method("Skip", &Typewriter::Skip)
      .Method("SetAnimationsEnabled", &Typewriter::SetAnimationsEnabled);
}

}  // namespace engine
