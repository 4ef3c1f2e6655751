#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/graphics.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
      Log::Error(std::string("[Texture] cannot convert image ") + name + ": " + SDL_GetError());
      return nullptr;
    }
  }
  std::shared_ptr<Texture> t(new Texture());
  t->surface_ = rgba;
  t->width_ = rgba->w;
  t->height_ = rgba->h;
  t->name_ = std::move(name);
  return t;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  return FromSurface(s, std::move(name));
}

Texture::~Texture() {
  // A GPU copy of an older renderer died with that renderer.
  if (gpu_ && gpuRenderer_ == Graphics::rendererGeneration() && Graphics::renderer())
    SDL_DestroyTexture(gpu_);
  if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::Get() {
  SDL_Renderer* r = Graphics::renderer();
  if (!r || !surface_) return nullptr;
  if (gpuRenderer_ != Graphics::rendererGeneration()) {
    gpu_ = nullptr;  // belonged to a renderer that is gone
    dirty_ = true;
  }
  if (gpu_ && dirty_) {
    if (SDL_UpdateTexture(gpu_, nullptr, surface_->pixels, surface_->pitch) == 0) {
      dirty_ = false;
      return gpu_;
    }
    SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
  }
  if (!gpu_) {
    gpu_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!gpu_) {
      Log::Error(std::string("[Texture] cannot upload ") + name_ + ": " + SDL_GetError());
      return nullptr;
    }
    SDL_UpdateTexture(gpu_, nullptr, surface_->pixels, surface_->pitch);
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    gpuRenderer_ = Graphics::rendererGeneration();
    dirty_ = false;
  }
  return gpu_;
}

namespace {
template <typename F>
std::shared_ptr<Texture> Derive(SDL_Surface* src, const std::string& name, F&& perPixel) {
  auto out = Texture::Create(src->w, src->h, name);
  if (!out) return nullptr;
  SDL_LockSurface(src);
  SDL_LockSurface(out->surface());
  for (int y = 0; y < src->h; ++y) {
    const Uint8* in = static_cast<const Uint8*>(src->pixels) + y * src->pitch;
    Uint8* o = static_cast<Uint8*>(out->surface()->pixels) + y * out->surface()->pitch;
    for (int x = 0; x < src->w; ++x) perPixel(in + 4 * x, o + 4 * x);
  }
  SDL_UnlockSurface(out->surface());
  SDL_UnlockSurface(src);
  out->MarkDirty();
  return out;
}
}  // namespace

std::shared_ptr<Texture> Texture::Greyscale() {
  if (!grey_ || greyVersion_ != version_) {
    grey_ = Derive(surface_, name_ + "#grey", [](const Uint8* in, Uint8* o) {
      // RGBA32 is byte order R, G, B, A on every platform.
      Uint8 l = static_cast<Uint8>((in[0] * 77 + in[1] * 150 + in[2] * 29) >> 8);
      o[0] = o[1] = o[2] = l;
      o[3] = in[3];
    });
    greyVersion_ = version_;
  }
  return grey_;
}

std::shared_ptr<Texture> Texture::Silhouette() {
  if (!silhouette_ || silhouetteVersion_ != version_) {
    silhouette_ = Derive(surface_, name_ + "#silhouette", [](const Uint8* in, Uint8* o) {
      o[0] = o[1] = o[2] = 255;
      o[3] = in[3];
    });
    silhouetteVersion_ = version_;
  }
  return silhouette_;
}

}  // namespace engine
