#pragma once
// Draws a laid-out text with the glyph atlas. The caller maps text units to screen pixels with an
// affine map (origin, and the screen vectors of one text unit along x and along y-down), so the
// same code serves world labels (camera, rotation, scale) and canvas labels.

#include "engine/core/math.h"
#include "engine/text/text_layout.h"

struct SDL_Renderer;

namespace engine {

struct TextDrawParams {
  Vec2 origin;                   // screen pixels of the layout's (0, 0)
  Vec2 axisX{1, 0};              // screen pixels per text unit to the right
  Vec2 axisY{0, 1};              // screen pixels per text unit downwards
  Color color = Color::White();  // the label's colour; tag colours replace its rgb
  int visibleCharacters = -1;    // characters with a larger index are not drawn; -1: all
  bool effects = true;           // wave and shake
  double time = 0;               // seconds, drives the effects
  float rasterScale = 0;         // pixels per text unit to rasterise at; 0: as drawn
};

// Where the effects move a glyph, in text units (exposed for tests).
Vec2 TextEffectOffset(std::uint8_t effects, int charIndex, float size, double time);

// Draws into the renderer installed in Graphics (renderer must be that one). Returns the number
// of glyph quads drawn; adds the number of SDL draw calls (one per atlas page used) to *drawCalls.
int DrawTextLayout(SDL_Renderer* renderer, const TextLayout& layout, const TextDrawParams& params,
                   int* drawCalls = nullptr);

// Rasterises (once) every glyph the layout shows at this pixel scale without drawing.
void PrepareTextLayout(const TextLayout& layout, float pixelScale);

}  // namespace engine
