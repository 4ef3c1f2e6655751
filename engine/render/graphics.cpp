/*
 * Keeps the lists of live drawables, cameras, canvases and lights and turns them into frames on
 * the current SDL renderer. A whole frame clears the screen, has each enabled camera draw the
 * sorted world list with the lights multiplied over it, and puts the screen canvases on top.
 * RenderChanged also records a signature and a footprint for each world drawable, so that a later
 * call can redraw just the rectangles that differ. That holds only while cameras, lights, screen
 * canvases, screen size and renderer sign the same; otherwise it draws the whole frame again. The
 * functions share one unlocked State.
 */
#include "engine/render/graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/core/time.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_signature.h"
#include "engine/render/drawable.h"
#include "engine/render/light2d.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// The registry vectors hold plain pointers and own nothing; an entry stays until its component
// unregisters, so that must happen before the object goes away.
struct State {
  SDL_Renderer* renderer = nullptr;
  bool software = false;
  unsigned generation = 1;
  int width = 1280, height = 720;
  std::vector<Drawable*> drawables;
  std::vector<Camera*> cameras;
  std::vector<Canvas*> canvases;
  std::vector<Light2D*> lights;
  std::uint64_t nextCreation = 0;
  FrameStats stats;
  std::vector<std::function<void(std::shared_ptr<Texture>)>> captures;
  // Light map of the current renderer.
  SDL_Texture* lightMap = nullptr;
  int lightMapW = 0, lightMapH = 0;
  unsigned lightMapGeneration = 0;
  std::shared_ptr<Texture> lightDisc;
  // Offscreen (headless) drawing.
  SDL_Surface* offscreenSurface = nullptr;
  SDL_Renderer* offscreenRenderer = nullptr;
  // What the last frame drawn by RenderChanged showed: each world drawable's signature and
  // footprint, each screen canvas's footprint, and the signature of everything else.
  struct Tracked {
    // Compared along with the address, because a new drawable can be allocated where a freed one
    // was.
    std::uint64_t creation = 0;
    std::uint64_t signature = 0;
    Footprint footprint;
    bool seen = false;
  };
  bool tracking = false;  // set while RenderFrame records footprints
  bool haveTracked = false;
  std::uint64_t trackedGlobal = 0;
  std::unordered_map<const Drawable*, Tracked> tracked;
  std::unordered_map<const Canvas*, Footprint> trackedOverlays;
  std::vector<Rect> changedRects;
  bool lightMapCurrent = false;  // the light map holds the lights of the last frame drawn
};
// Never destroyed: textures released during exit may still ask which renderer they belong to.
State& S() {
  static State* s = new State();
  return *s;
}

template <typename T>
void Remove(std::vector<T*>& v, T* x) {
  auto it = std::find(v.begin(), v.end(), x);
  if (it != v.end()) v.erase(it);
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.0f)); }

std::shared_ptr<Texture> LightDisc() {
  auto& s = S();
  if (s.lightDisc) return s.lightDisc;
  const int n = 128;
  s.lightDisc = Texture::Create(n, n, "light-disc");
  SDL_Surface* surf = s.lightDisc->surface();
  for (int y = 0; y < n; ++y) {
    Uint8* row = static_cast<Uint8*>(surf->pixels) + y * surf->pitch;
    for (int x = 0; x < n; ++x) {
      float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy);
      // Half way out d is 0.5, so f is 0.5 and the curve keeps it at 0.25 * 2 = 0.5; from the rim
      // outward, corners included, it is 0.
      float f = mathf::Clamp01(1.0f - d);
      f = f * f * (3 - 2 * f);  // smooth falloff
      row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
      row[4 * x + 3] = Byte(f);
    }
  }
  s.lightDisc->MarkDirty();
  return s.lightDisc;
}

SDL_Texture* LightMap(int w, int h) {
  auto& s = S();
  // A map of another size is destroyed and made again. One that belongs to an earlier renderer
  // generation is only forgotten, since SDL frees a renderer's textures along with it.
  if (s.lightMap && (s.lightMapGeneration != s.generation || s.lightMapW != w || s.lightMapH != h)) {
    if (s.lightMapGeneration == s.generation) SDL_DestroyTexture(s.lightMap);
    s.lightMap = nullptr;
  }
  if (!s.lightMap) {
    s.lightMap = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!s.lightMap) {
      Log::Error(std::string("[Graphics] no light map: ") + SDL_GetError());
      return nullptr;
    }
    s.lightMapW = w;
    s.lightMapH = h;
    s.lightMapGeneration = s.generation;
    s.lightMapCurrent = false;
  }
  return s.lightMap;
}

void RenderLightMap(SDL_Texture* map, const ViewMapping& view, int w, int h) {
  auto& s = S();
  SDL_Texture* previous = SDL_GetRenderTarget(s.renderer);
  SDL_RenderSetClipRect(s.renderer, nullptr);
  SDL_SetRenderTarget(s.renderer, map);
  Color ambient{0, 0, 0, 1};
  for (Light2D* l : s.lights)
    if (l->type == Light2D::Type::Global) {
      // Global lights add up and Byte caps the sum: two of 0.6 give 1.2, which is stored as 255.
      // With no global light the map starts black, so only point lights show the scene.
      ambient.r += l->color.r * l->intensity;
      ambient.g += l->color.g * l->intensity;
      ambient.b += l->color.b * l->intensity;
    }
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(s.renderer, Byte(ambient.r), Byte(ambient.g), Byte(ambient.b), 255);
  SDL_RenderClear(s.renderer);
  DrawContext ctx;
  ctx.sdl = s.renderer;
  ctx.view = view;
  // The map has its own origin at (0, 0), while centre and scale stay the camera's, so a light
  // lands at the same place relative to the viewport.
  ctx.view.viewport = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  auto disc = LightDisc();
  for (Light2D* l : s.lights) {
    if (l->type != Light2D::Type::Point || l->radius <= 0 || l->intensity <= 0) continue;
    Quad q;
    q.texture = disc.get();
    q.position = l->transform()->position().xy();
    q.size = {l->radius * 2, l->radius * 2};
    q.blend = BlendMode::Additive;
    // Intensities above 1 stack extra passes of the disc.
    float left = l->intensity;
    // One pass can add at most the full colour, as alpha is capped at 1: an intensity of 2.5 gives
    // passes of 1, 1 and 0.5.
    while (left > 0.001f) {
      float pass = std::min(1.0f, left);
      q.color = {l->color.r, l->color.g, l->color.b, pass};
      ctx.Draw(q);
      left -= pass;
    }
  }
  SDL_SetRenderTarget(s.renderer, previous);
  s.stats.drawCalls += ctx.drawCalls;
}

// Multiplies the lights over the camera's rectangle, drawing only inside `clip`. With `reuse`
// the light map of the last frame is copied again (the lights have not changed since).
void ApplyLights(const ViewMapping& view, const SDL_Rect& clip, bool reuse) {
  auto& s = S();
  int w = std::max(1, static_cast<int>(std::lround(view.viewport.width)));
  int h = std::max(1, static_cast<int>(std::lround(view.viewport.height)));
  SDL_Texture* map = LightMap(w, h);
  if (!map) return;
  // A map that was just created has lightMapCurrent false and is drawn even when reuse is asked
  // for, because it holds no lights yet.
  if (!reuse || !s.lightMapCurrent) RenderLightMap(map, view, w, h);
  s.lightMapCurrent = true;
  SDL_RenderSetClipRect(s.renderer, &clip);
  SDL_SetTextureBlendMode(map, SDL_BLENDMODE_MOD);
  SDL_FRect dst{view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height};
  SDL_RenderCopyF(s.renderer, map, nullptr, &dst);
  s.stats.drawCalls += 1;
}

}  // namespace

void Graphics::SetRenderer(SDL_Renderer* renderer) {
  auto& s = S();
  if (s.renderer == renderer) return;
  Texture::StopSharingAll();
  s.renderer = renderer;
  s.software = false;
  SDL_RendererInfo info;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) s.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // The number goes into the frame signature, so a change of renderer makes the next RenderChanged
  // draw the whole frame, even if the same pointer comes back later.
  ++s.generation;
  s.lightMap = nullptr;
}
SDL_Renderer* Graphics::renderer() { return S().renderer; }
bool Graphics::softwareRenderer() { return S().software; }
unsigned Graphics::rendererGeneration() { return S().generation; }

void Graphics::SetScreenSize(int width, int height) {
  S().width = std::max(1, width);
  S().height = std::max(1, height);
}
int Graphics::screenWidth() { return S().width; }
int Graphics::screenHeight() { return S().height; }

void Graphics::Register(Drawable* d) {
  auto& v = S().drawables;
  if (std::find(v.begin(), v.end(), d) == v.end()) v.push_back(d);
}
void Graphics::Unregister(Drawable* d) { Remove(S().drawables, d); }
void Graphics::Register(Camera* c) {
  auto& v = S().cameras;
  if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}
void Graphics::Unregister(Camera* c) { Remove(S().cameras, c); }
void Graphics::Register(Canvas* c) {
  auto& v = S().canvases;
  if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
}
void Graphics::Unregister(Canvas* c) { Remove(S().canvases, c); }
void Graphics::Register(Light2D* l) {
  auto& v = S().lights;
  if (std::find(v.begin(), v.end(), l) == v.end()) v.push_back(l);
}
void Graphics::Unregister(Light2D* l) { Remove(S().lights, l); }
const std::vector<Camera*>& Graphics::cameras() { return S().cameras; }
const std::vector<Canvas*>& Graphics::canvases() { return S().canvases; }
const std::vector<Light2D*>& Graphics::lights() { return S().lights; }
std::uint64_t Graphics::NextCreationIndex() { return ++S().nextCreation; }
const FrameStats& Graphics::lastFrame() { return S().stats; }

std::vector<Drawable*> Graphics::SortedDrawList() {
  struct Key {
    int layer;
    int order;
    std::uint64_t creation;
    Drawable* d;
  };
  std::vector<Key> keys;
  keys.reserve(S().drawables.size());
  for (Drawable* d : S().drawables) {
    // Drawables under a canvas are drawn by it, and screen-space canvases go on top in DrawScene,
    // so both stay out. A canvas in the world with no canvas above it is sorted like any other
    // drawable.
    if (!d->isActiveAndEnabled() || d->canvas()) continue;
    if (auto* c = dynamic_cast<Canvas*>(d); c && c->isScreenSpace()) continue;
    keys.push_back({d->sortingLayerIndex(), d->sortingOrder, d->creationIndex(), d});
  }
  // Same order as DrawsBefore, but with the keys read once per drawable, so no layer name is
  // looked up during the comparisons. Creation indices are unique, so the order is fixed even
  // without a stable sort.
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.creation < b.creation;
  });
  std::vector<Drawable*> out;
  out.reserve(keys.size());
  for (const Key& k : keys) out.push_back(k.d);
  return out;
}

namespace {

// Everything but the world drawables: screen, renderer, cameras, lights, screen canvases.
void SignEverythingElse(DrawSignature& sig) {
  auto& s = S();
  sig.Add(s.width);
  sig.Add(s.height);
  sig.Add(s.generation);
  // Captures are served only by RenderFrame. The frame number makes the signature differ while one
  // waits, so RenderChanged takes its whole-frame path.
  if (!s.captures.empty()) sig.Add(Time::FrameCount());
  for (Camera* c : s.cameras) {
    sig.Add(c);
    sig.Add(c->isActiveAndEnabled());
    // A disabled camera signs just its address and state, so changing its settings costs no redraw
    // but enabling it does.
    if (!c->isActiveAndEnabled()) continue;
    sig.Add(c->orthographicSize);
    sig.Add(c->backgroundColor);
    sig.Add(c->viewport);
    sig.Add(c->depth);
    sig.Add(c->clearMode);
    sig.Add(c->drawsWorld);
    sig.Add(c->transform()->version());
  }
  for (Light2D* l : s.lights) {
    sig.Add(l);
    sig.Add(l->type);
    sig.Add(l->color);
    sig.Add(l->intensity);
    sig.Add(l->radius);
    sig.Add(l->transform()->version());
  }
  for (Canvas* c : s.canvases) {
    if (!c->isActiveAndEnabled() || !c->isScreenSpace() || c->canvas()) continue;
    sig.Add(c);
    sig.Add(c->EffectiveScale());
    c->AddToSignature(sig);
  }
}

void SignDrawable(const Drawable& d, DrawSignature& sig) {
  sig.Add(d.sortingOrder);
  sig.Add(d.sortingLayer);
  d.AddToSignature(sig);
}

std::vector<Camera*> CamerasInOrder() {
  std::vector<Camera*> cams;
  for (Camera* c : S().cameras)
    if (c->isActiveAndEnabled()) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cams;
}

std::vector<Canvas*> OverlaysInOrder() {
  std::vector<Canvas*> overlays;
  for (Canvas* c : S().canvases)
    if (c->isActiveAndEnabled() && c->isScreenSpace() && !c->canvas()) overlays.push_back(c);
  std::stable_sort(overlays.begin(), overlays.end(), [](Canvas* a, Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return a->creationIndex() < b->creationIndex();
  });
  return overlays;
}

SDL_Rect PixelRect(const Rect& r) {
  return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
          static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
}

// A footprint as whole pixels, cut to the screen; empty when it shows nothing.
SDL_Rect OnScreen(const Footprint& f) {
  if (!f.any) return {0, 0, 0, 0};
  // Rounds outward so a partly covered pixel counts: x from 10.2 to 20.1 becomes 10 to 21, a width
  // of 11.
  const int x0 = std::max(0, static_cast<int>(std::floor(f.x0))), y0 = std::max(0, static_cast<int>(std::floor(f.y0)));
  const int x1 = std::min(S().width, static_cast<int>(std::ceil(f.x1)));
  const int y1 = std::min(S().height, static_cast<int>(std::ceil(f.y1)));
  if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }
bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Joins rectangles that overlap or nearly touch, until none does.
void MergeRects(std::vector<SDL_Rect>& rects) {
  constexpr int kNear = 8;
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < rects.size() && !merged; ++j) {
        // Growing one side by 8 joins rectangles less than 8 pixels apart: x 0 to 10 grows to 18,
        // which overlaps one starting at 15 but not one starting at 18.
        SDL_Rect grown{rects[i].x - kNear, rects[i].y - kNear, rects[i].w + 2 * kNear, rects[i].h + 2 * kNear};
        if (!Overlaps(grown, rects[j])) continue;
        // The search starts again after each merge, since the union may now reach rectangles
        // already passed.
        rects[i] = Union(rects[i], rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
  }
}

// Draws the frame: everything, or only inside `region` (screen pixels), where only what lands
// there is drawn. While the renderer state tracks, every drawable's footprint is recorded.
void DrawScene(const SDL_Rect* region, const std::vector<Drawable*>& list, bool reuseLights) {
  auto& s = S();
  SDL_Renderer* r = s.renderer;
  const std::vector<Camera*> cams = CamerasInOrder();
  // The screen starts black, or in the colour of a first camera that covers all of it (one
  // clear instead of two full-screen fills).
  Color clear = Color::Black();
  Camera* clearedBy = nullptr;
  if (!cams.empty() && cams[0]->clearMode == Camera::ClearMode::SolidColor && cams[0]->viewport == Rect{0, 0, 1, 1}) {
    clear = cams[0]->backgroundColor;
    clearedBy = cams[0];
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
  if (region) {
    SDL_RenderSetClipRect(r, region);
    // SDL_RenderClear ignores the clip rectangle and would wipe the whole screen, so a region is
    // filled instead.
    SDL_RenderFillRect(r, region);
  } else {
    SDL_RenderClear(r);
  }
  const bool haveLights = !s.lights.empty();
  // A region pass does not record, since ChangedRegions has already measured the drawables that
  // changed and the others keep their footprints.
  const bool record = s.tracking && !region;
  // In a region, only what lands there.
  auto touches = [&](const Drawable* d, const SDL_Rect& clip) {
    if (!region) return true;
    auto it = s.tracked.find(d);
    return it == s.tracked.end() || Overlaps(OnScreen(it->second.footprint), clip);
  };
  auto draw = [&](Drawable* d, DrawContext& ctx) {
    if (!record) {
      d->Draw(ctx);
      return;
    }
    State::Tracked& t = s.tracked[d];
    t.footprint = {};
    // Set only around this one Draw, so the light discs and screen canvases drawn in between do
    // not count towards a drawable.
    DrawContext::footprint = &t.footprint;
    d->Draw(ctx);
    DrawContext::footprint = nullptr;
  };

  for (Camera* cam : cams) {
    ViewMapping view = cam->Mapping();
    SDL_Rect clip = PixelRect(view.viewport);
    if (clip.w <= 0 || clip.h <= 0) continue;
    if (region && !SDL_IntersectRect(&clip, region, &clip)) continue;
    ++s.stats.cameras;
    SDL_RenderSetClipRect(r, &clip);
    // The first camera's colour is already on the screen if it was used for the clear; the others
    // cover what earlier cameras drew in their viewport.
    if (cam->clearMode == Camera::ClearMode::SolidColor && cam != clearedBy) {
      const Color& bg = cam->backgroundColor;
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
      SDL_RenderFillRect(r, &clip);
    }
    if (!cam->drawsWorld) continue;
    DrawContext ctx;
    ctx.sdl = r;
    ctx.view = view;
    s.stats.drawables += static_cast<int>(list.size());
    // Lit drawables first, then the light map, then what the lights leave alone.
    for (Drawable* d : list)
      if ((!haveLights || !d->Unlit()) && touches(d, clip)) draw(d, ctx);
    if (haveLights) {
      ApplyLights(view, clip, reuseLights);
      SDL_RenderSetClipRect(r, &clip);
      for (Drawable* d : list)
        if (d->Unlit() && touches(d, clip)) draw(d, ctx);
    }
    s.stats.drawCalls += ctx.drawCalls;
  }
  SDL_RenderSetClipRect(r, region);

  for (Canvas* c : OverlaysInOrder()) {
    if (region) {
      // The recorded footprint is still right here, because a change to a screen canvas alters the
      // global signature and leads to a whole frame. A canvas with no record is drawn.
      auto it = s.trackedOverlays.find(c);
      if (it != s.trackedOverlays.end() && !Overlaps(OnScreen(it->second), *region)) continue;
    }
    c->UpdateLayout();
    DrawContext ctx;
    ctx.sdl = r;
    ctx.view = c->ScreenMapping();
    if (record) {
      Footprint& f = s.trackedOverlays[c];
      f = {};
      DrawContext::footprint = &f;
    }
    c->Draw(ctx);
    DrawContext::footprint = nullptr;
    s.stats.drawCalls += ctx.drawCalls;
  }
  SDL_RenderSetClipRect(r, nullptr);
}

// The rectangles a frame must draw again, or false when it is cheaper (or only safe) to draw
// all of it: after a change of anything but world drawables, with more than one camera drawing
// the world, or when the changes cover much of the screen.
bool ChangedRegions(const std::vector<Drawable*>& list, std::vector<SDL_Rect>* rects) {
  auto& s = S();
  int worldCameras = 0;
  Camera* cam = nullptr;
  for (Camera* c : s.cameras)
    if (c->isActiveAndEnabled() && c->drawsWorld) ++worldCameras, cam = c;
  // Each drawable has one footprint, which is only enough when a single camera decides where it
  // lands.
  if (worldCameras != 1) return false;
  const ViewMapping view = cam->Mapping();
  std::vector<SDL_Rect> dirty;
  auto mark = [&](const Footprint& f) {
    SDL_Rect r = OnScreen(f);
    if (r.w > 0) dirty.push_back(r);
  };
  // Entries still unseen after the loop below belong to drawables that left the list; they are
  // marked and erased.
  for (auto& [d, t] : s.tracked) t.seen = false;
  for (Drawable* d : list) {
    DrawSignature sig;
    SignDrawable(*d, sig);
    auto it = s.tracked.find(d);
    if (it != s.tracked.end() && it->second.creation == d->creationIndex() && it->second.signature == sig.value) {
      it->second.seen = true;
      continue;
    }
    // Changed or new: where it was and where it goes now both draw again (a new drawable at a
    // freed one's address: where the freed one was).
    if (it != s.tracked.end()) mark(it->second.footprint);
    // The old footprint has to be marked before this, because the entry is overwritten with the
    // new one.
    State::Tracked& t = s.tracked[d];
    t.creation = d->creationIndex();
    t.signature = sig.value;
    t.seen = true;
    t.footprint = {};
    DrawContext measure;
    measure.view = view;
    DrawContext::footprint = &t.footprint;
    d->Draw(measure);
    DrawContext::footprint = nullptr;
    mark(t.footprint);
  }
  for (auto it = s.tracked.begin(); it != s.tracked.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    mark(it->second.footprint);  // gone: what it covered shows what lay under it
    it = s.tracked.erase(it);
  }
  MergeRects(dirty);
  // A scaled copy cut by a clip puts its texels elsewhere than drawn whole: a rectangle that
  // touches one grows to hold all of it, so it is drawn exactly as in a whole frame.
  for (bool grew = true; grew;) {
    grew = false;
    auto hold = [&](const Footprint& f) {
      // The loop ends because boxes are cut to the screen and rectangles only grow or join. Say a
      // rectangle spans x 100 to 150 and a scaled sprite 140 to 200: it grows to 100 to 200, and
      // may then reach another scaled copy, which the next round picks up.
      for (const Footprint::Box& b : f.whole) {
        Footprint one;
        one.Add(b.x0, b.y0, b.x1, b.y1, true);
        const SDL_Rect need = OnScreen(one);
        if (need.w <= 0) continue;
        for (SDL_Rect& r : dirty)
          if (Overlaps(r, need) && !Holds(r, need)) {
            r = Union(r, need);
            grew = true;
          }
      }
    };
    for (const auto& [d, t] : s.tracked) hold(t.footprint);
    for (const auto& [c, f] : s.trackedOverlays) hold(f);
    if (grew) MergeRects(dirty);
  }
  long area = 0;
  for (const SDL_Rect& r : dirty) area += static_cast<long>(r.w) * r.h;
  // Over half the screen, a whole frame is drawn: at 1280x720 the limit is 460800 pixels, so one
  // 800x600 rectangle (480000) passes it. The tracked entries have been changed by now, but
  // RenderChanged clears and records them again after a false.
  if (area * 2 > static_cast<long>(s.width) * s.height) return false;
  *rects = std::move(dirty);
  return true;
}

}  // namespace

std::uint64_t Graphics::FrameSignature() {
  DrawSignature sig;
  SignEverythingElse(sig);
  for (Drawable* d : SortedDrawList()) {
    // The address goes in as well as the drawable's own signature, so swapping the order of two or
    // removing one that signs alike still changes the result.
    sig.Add(d);
    SignDrawable(*d, sig);
  }
  return sig.value;
}

void Graphics::RenderFrame() {
  auto& s = S();
  s.stats = {};
  if (!s.renderer) return;
  SDL_RenderSetViewport(s.renderer, nullptr);
  SDL_RenderSetClipRect(s.renderer, nullptr);
  DrawScene(nullptr, SortedDrawList(), false);

  if (!s.captures.empty()) {
    // The list is emptied before the callbacks run, so one that asks for another capture gets it
    // from a later frame and does not disturb this loop. The callbacks share one texture.
    auto pending = std::move(s.captures);
    s.captures.clear();
    std::shared_ptr<Texture> shot = Texture::FromSurface(ReadPixels(), "screen-capture");
    for (auto& done : pending)
      if (done) done(shot);
  }
}

// Returns null when the whole frame was drawn or there is no renderer, otherwise the rectangles
// drawn, with an empty list when nothing changed. The vector belongs to State and is refilled by
// the next call. Partial drawing leaves the other pixels alone, so the target must still hold the
// last frame; pass whole when it does not.
const std::vector<Rect>* Graphics::RenderChanged(bool whole) {
  auto& s = S();
  s.changedRects.clear();
  if (!s.renderer) return nullptr;
  DrawSignature global;
  SignEverythingElse(global);
  const std::vector<Drawable*> list = SortedDrawList();
  std::vector<SDL_Rect> rects;
  if (!whole && s.haveTracked && global.value == s.trackedGlobal && ChangedRegions(list, &rects)) {
    s.stats = {};
    SDL_RenderSetViewport(s.renderer, nullptr);
    for (const SDL_Rect& r : rects) {
      // The lights are part of the global signature that just matched, so the last light map can
      // be copied again. Draw calls add up over the rectangles, as the stats were reset once
      // above.
      DrawScene(&r, list, true);
      s.changedRects.push_back(
          {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)});
    }
    return &s.changedRects;
  }
  // The whole frame, recording what every drawable covers for the frames after it.
  s.tracked.clear();
  s.trackedOverlays.clear();
  s.tracking = true;
  RenderFrame();
  s.tracking = false;
  // A drawable without an entry would look new on the next call and be measured again, so each one
  // in the list gets one, with an empty footprint if nothing drew it.
  for (Drawable* d : list) {
    auto it = s.tracked.find(d);
    if (it == s.tracked.end()) it = s.tracked.emplace(d, State::Tracked{}).first;  // drew nothing
    DrawSignature sig;
    SignDrawable(*d, sig);
    it->second.creation = d->creationIndex();
    it->second.signature = sig.value;
  }
  s.trackedGlobal = global.value;
  s.haveTracked = true;
  return nullptr;
}

void Graphics::RequestCapture(std::function<void(std::shared_ptr<Texture>)> done) {
  S().captures.push_back(std::move(done));
}
bool Graphics::CapturePending() { return !S().captures.empty(); }

// The caller owns the surface returned and must free it or hand it on. Null means no renderer, no
// output size, no memory or a failed read.
SDL_Surface* Graphics::ReadPixels() {
  auto& s = S();
  if (!s.renderer) return nullptr;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(s.renderer, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
    Log::Error(std::string("[Graphics] cannot read the frame: ") + SDL_GetError());
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

// The surface stays owned by State: it is drawn over by the next call of the same size and freed
// by a call of another size or ReleaseOffscreen, so the caller must neither free nor keep it. The
// offscreen renderer and the given size remain current afterwards.
SDL_Surface* Graphics::RenderOffscreen(int width, int height) {
  auto& s = S();
  width = std::max(1, width);
  height = std::max(1, height);
  if (!s.offscreenSurface || s.offscreenSurface->w != width || s.offscreenSurface->h != height) {
    ReleaseOffscreen();
    s.offscreenSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s.offscreenSurface) return nullptr;
    s.offscreenRenderer = SDL_CreateSoftwareRenderer(s.offscreenSurface);
    if (!s.offscreenRenderer) {
      Log::Error(std::string("[Graphics] no software renderer: ") + SDL_GetError());
      SDL_FreeSurface(s.offscreenSurface);
      s.offscreenSurface = nullptr;
      return nullptr;
    }
  }
  SetRenderer(s.offscreenRenderer);
  SetScreenSize(width, height);
  RenderFrame();
  return s.offscreenSurface;
}

// The order matters: the renderer is taken out of use while it still exists, and destroyed before
// the surface it draws into.
void Graphics::ReleaseOffscreen() {
  auto& s = S();
  if (s.offscreenRenderer) {
    if (s.renderer == s.offscreenRenderer) SetRenderer(nullptr);
    SDL_DestroyRenderer(s.offscreenRenderer);
    s.offscreenRenderer = nullptr;
  }
  if (s.offscreenSurface) {
    SDL_FreeSurface(s.offscreenSurface);
    s.offscreenSurface = nullptr;
  }
}

}  // namespace engine
