#include "engine/render/graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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

struct State {
  SDL_Renderer* renderer = nullptr;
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
  }
  return s.lightMap;
}

// Multiplies the lights over the camera's rectangle.
void ApplyLights(const Camera& cam, const ViewMapping& view) {
  auto& s = S();
  int w = std::max(1, static_cast<int>(std::lround(view.viewport.width)));
  int h = std::max(1, static_cast<int>(std::lround(view.viewport.height)));
  SDL_Texture* map = LightMap(w, h);
  if (!map) return;
  SDL_Texture* previous = SDL_GetRenderTarget(s.renderer);
  SDL_RenderSetClipRect(s.renderer, nullptr);
  SDL_SetRenderTarget(s.renderer, map);
  Color ambient{0, 0, 0, 1};
  for (Light2D* l : s.lights)
    if (l->type == Light2D::Type::Global) {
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
    while (left > 0.001f) {
      float pass = std::min(1.0f, left);
      q.color = {l->color.r, l->color.g, l->color.b, pass};
      ctx.Draw(q);
      left -= pass;
    }
  }
  SDL_SetRenderTarget(s.renderer, previous);
  SDL_SetTextureBlendMode(map, SDL_BLENDMODE_MOD);
  SDL_FRect dst{view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height};
  SDL_RenderCopyF(s.renderer, map, nullptr, &dst);
  s.stats.drawCalls += ctx.drawCalls + 1;
  (void)cam;
}

}  // namespace

void Graphics::SetRenderer(SDL_Renderer* renderer) {
  auto& s = S();
  if (s.renderer == renderer) return;
  s.renderer = renderer;
  ++s.generation;
  s.lightMap = nullptr;
}
SDL_Renderer* Graphics::renderer() { return S().renderer; }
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
    if (!d->isActiveAndEnabled() || d->canvas()) continue;
    if (auto* c = dynamic_cast<Canvas*>(d); c && c->isScreenSpace()) continue;
    keys.push_back({d->sortingLayerIndex(), d->sortingOrder, d->creationIndex(), d});
  }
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

std::uint64_t Graphics::FrameSignature() {
  auto& s = S();
  DrawSignature sig;
  sig.Add(s.width);
  sig.Add(s.height);
  sig.Add(s.generation);
  if (!s.captures.empty()) sig.Add(Time::FrameCount());
  for (Camera* c : s.cameras) {
    sig.Add(c);
    sig.Add(c->isActiveAndEnabled());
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
  for (Drawable* d : SortedDrawList()) {
    sig.Add(d);
    sig.Add(d->sortingOrder);
    sig.Add(d->sortingLayer);
    d->AddToSignature(sig);
  }
  for (Canvas* c : s.canvases) {
    if (!c->isActiveAndEnabled() || !c->isScreenSpace() || c->canvas()) continue;
    sig.Add(c);
    sig.Add(c->EffectiveScale());
    c->AddToSignature(sig);
  }
  return sig.value;
}

void Graphics::RenderFrame() {
  auto& s = S();
  s.stats = {};
  SDL_Renderer* r = s.renderer;
  if (!r) return;
  SDL_RenderSetViewport(r, nullptr);
  SDL_RenderSetClipRect(r, nullptr);

  std::vector<Camera*> cams;
  for (Camera* c : s.cameras)
    if (c->isActiveAndEnabled()) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  // The screen starts black, or in the colour of a first camera that covers all of it (one
  // clear instead of two full-screen fills).
  Color clear = Color::Black();
  Camera* clearedBy = nullptr;
  if (!cams.empty() && cams[0]->clearMode == Camera::ClearMode::SolidColor &&
      cams[0]->viewport == Rect{0, 0, 1, 1}) {
    clear = cams[0]->backgroundColor;
    clearedBy = cams[0];
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
  SDL_RenderClear(r);
  std::vector<Drawable*> list;
  bool haveList = false;
  bool haveLights = !s.lights.empty();

  for (Camera* cam : cams) {
    ViewMapping view = cam->Mapping();
    SDL_Rect clip{static_cast<int>(std::lround(view.viewport.x)), static_cast<int>(std::lround(view.viewport.y)),
                  static_cast<int>(std::lround(view.viewport.width)),
                  static_cast<int>(std::lround(view.viewport.height))};
    if (clip.w <= 0 || clip.h <= 0) continue;
    ++s.stats.cameras;
    SDL_RenderSetClipRect(r, &clip);
    if (cam->clearMode == Camera::ClearMode::SolidColor && cam != clearedBy) {
      const Color& bg = cam->backgroundColor;
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
      SDL_RenderFillRect(r, &clip);
    }
    if (!cam->drawsWorld) continue;
    if (!haveList) {
      list = SortedDrawList();
      haveList = true;
    }
    DrawContext ctx;
    ctx.sdl = r;
    ctx.view = view;
    s.stats.drawables += static_cast<int>(list.size());
    // Lit drawables first, then the light map, then what the lights leave alone.
    for (Drawable* d : list)
      if (!haveLights || !d->Unlit()) d->Draw(ctx);
    if (haveLights) {
      ApplyLights(*cam, view);
      SDL_RenderSetClipRect(r, &clip);
      for (Drawable* d : list)
        if (d->Unlit()) d->Draw(ctx);
    }
    s.stats.drawCalls += ctx.drawCalls;
  }
  SDL_RenderSetClipRect(r, nullptr);

  std::vector<Canvas*> overlays;
  for (Canvas* c : s.canvases)
    if (c->isActiveAndEnabled() && c->isScreenSpace() && !c->canvas()) overlays.push_back(c);
  std::stable_sort(overlays.begin(), overlays.end(), [](Canvas* a, Canvas* b) {
    if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
    return a->creationIndex() < b->creationIndex();
  });
  for (Canvas* c : overlays) {
    c->UpdateLayout();
    DrawContext ctx;
    ctx.sdl = r;
    ctx.view = c->ScreenMapping();
    c->Draw(ctx);
    s.stats.drawCalls += ctx.drawCalls;
  }

  if (!s.captures.empty()) {
    auto pending = std::move(s.captures);
    s.captures.clear();
    std::shared_ptr<Texture> shot = Texture::FromSurface(ReadPixels(), "screen-capture");
    for (auto& done : pending)
      if (done) done(shot);
  }
}

void Graphics::RequestCapture(std::function<void(std::shared_ptr<Texture>)> done) {
  S().captures.push_back(std::move(done));
}
bool Graphics::CapturePending() { return !S().captures.empty(); }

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
