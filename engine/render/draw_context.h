#pragma once
// What a drawable needs to put pixels on screen: the SDL renderer, the mapping from its
// coordinate space to screen pixels, and the alpha inherited from canvas groups.
//
// Coordinates: world space has y up; screen space is in pixels with (0, 0) at the top-left and
// y down (SDL's convention, also the pointer's).

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// An orthographic mapping from a 2D space (y up) into a pixel rectangle of the screen (y down).
struct ViewMapping {
  Vec2 center;                     // the space point at the middle of the viewport
  float pixelsPerUnit = 1.0f;      // screen pixels per space unit
  Rect viewport{0, 0, 1280, 720};  // in screen pixels, y down

  Vec2 ToScreen(Vec2 p) const {
    return {viewport.x + viewport.width * 0.5f + (p.x - center.x) * pixelsPerUnit,
            viewport.y + viewport.height * 0.5f - (p.y - center.y) * pixelsPerUnit};
  }
  Vec2 FromScreen(Vec2 s) const {
    return {center.x + (s.x - viewport.x - viewport.width * 0.5f) / pixelsPerUnit,
            center.y - (s.y - viewport.y - viewport.height * 0.5f) / pixelsPerUnit};
  }
  // The visible part of the space (minimum corner, y up).
  Rect VisibleArea() const {
    float w = viewport.width / pixelsPerUnit, h = viewport.height / pixelsPerUnit;
    return {center.x - w * 0.5f, center.y - h * 0.5f, w, h};
  }
};

enum class BlendMode { Alpha, Additive, Multiply };

// One textured quad: an image region placed by a pivot, size and rotation in the space.
struct Quad {
  Texture* texture = nullptr;
  // Source rectangle in texture pixels (y down); width 0 means the whole texture.
  Rect source{};
  Vec2 position;           // where the pivot lands (space units)
  Vec2 size;               // space units; negative components mirror the image
  Vec2 pivot{0.5f, 0.5f};  // fraction of the quad, y up
  float rotation = 0;      // degrees, counter-clockwise
  Color color = Color::White();
  BlendMode blend = BlendMode::Alpha;
  // Round the edges to whole pixels (pieces that must meet without seams, like nine-slices).
  bool snap = false;
};

// One SDL copy as DrawContext issued it (benches replay them as bare SDL calls).
struct DrawRecord {
  SDL_Texture* texture = nullptr;
  bool hasSource = false;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  float x = 0, y = 0, w = 0, h = 0;
  double angle = 0;
  float cx = 0, cy = 0;
  int flip = 0;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  int blend = 0;  // SDL_BlendMode
};

// Where a drawable's pixels land on screen, gathered while it draws (or only pretends to: with
// a null SDL renderer nothing is sent). A copy is exact when it is one texture pixel
// to one screen pixel (or went through SDL's rotating copy, which scales into a scratch image
// first): such copies give the same pixels whatever clip rectangle cuts them. A scaled copy does
// not (the clip moves where its texels land), so a partial redraw must take each such copy
// whole: `whole` lists their boxes.
struct Footprint {
  struct Box {
    float x0, y0, x1, y1;  // screen pixels, y down
  };
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // all of it
  bool any = false;
  std::vector<Box> whole;
  bool exact() const { return whole.empty(); }
  void Add(float ax0, float ay0, float ax1, float ay1, bool exactCopy);
};

class DrawContext {
 public:
  // While set, every quad drawn is also appended here.
  static inline std::vector<DrawRecord>* recorder = nullptr;
  // While set, every quad and fill adds where it lands; with a null `sdl` nothing is drawn.
  static inline Footprint* footprint = nullptr;

  SDL_Renderer* sdl = nullptr;
  ViewMapping view;
  float alpha = 1.0f;  // multiplies every colour's alpha (canvas groups)

  // Draws one quad; skipped when it is fully transparent or off screen. Returns true if drawn.
  bool Draw(const Quad& quad);
  // Fills a rectangle of the space (minimum corner, y up).
  void FillRect(Rect area, Color color, BlendMode blend = BlendMode::Alpha);

  int drawCalls = 0;  // counted for benches and tests
};

}  // namespace engine
