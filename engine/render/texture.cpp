#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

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
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  return FromSurface(s, std::move(name));
}

namespace {
// Textures whose pixels live in their software renderer's copy (see Texture::Get).
std::vector<Texture*>& Sharing() {
  static std::vector<Texture*>* v = new std::vector<Texture*>();
  return *v;
}
}  // namespace

Texture::~Texture() {
  if (sharing_) std::erase(Sharing(), this);
  if (surface_) SDL_FreeSurface(surface_);  // a shared surface only lets go of its header here
  // A GPU copy of an older renderer died with that renderer.
  if (gpu_ && gpuRenderer_ == Graphics::rendererGeneration() && Graphics::renderer()) SDL_DestroyTexture(gpu_);
}

void Texture::StopSharingAll() {
  std::vector<Texture*> all = std::move(Sharing());
  Sharing().clear();
  for (Texture* t : all) {
    // The renderer is about to go: take the pixels back into a surface of our own.
    SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, t->width_, t->height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (own) {
      SDL_SetSurfaceBlendMode(t->surface_, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(t->surface_, nullptr, own, nullptr);
    }
    SDL_FreeSurface(t->surface_);
    t->surface_ = own;
    t->sharing_ = false;
    t->gpu_ = nullptr;  // dies with the renderer
    t->dirty_ = true;
  }
}

bool Texture::ShareWithRenderer(SDL_Renderer* r) {
  // The software renderer keeps a streaming texture's pixels in plain memory that a lock hands
  // out (and that stays put): copy the image there once and draw and read it from that one
  // place, instead of holding it twice.
  SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width_, height_);
  if (!tex) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) {
    SDL_DestroyTexture(tex);
    return false;
  }
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width_, height_, 32, pitch, SDL_PIXELFORMAT_RGBA32);
  if (!view) {
    SDL_UnlockTexture(tex);
    SDL_DestroyTexture(tex);
    return false;
  }
  SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(surface_, nullptr, view, nullptr);
  SDL_UnlockTexture(tex);
  SDL_FreeSurface(surface_);
  surface_ = view;
  gpu_ = tex;
  sharing_ = true;
  Sharing().push_back(this);
  return true;
}

SDL_Texture* Texture::Get() {
  SDL_Renderer* r = Graphics::renderer();
  if (!r || !surface_) return nullptr;
  if (gpuRenderer_ != Graphics::rendererGeneration()) {
    gpu_ = nullptr;  // belonged to a renderer that is gone
    dirty_ = true;
  }
  if (sharing_) {
    dirty_ = false;  // written in place
    return gpu_;
  }
  if (!gpu_ && Graphics::softwareRenderer() && ShareWithRenderer(r)) {
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    gpuRenderer_ = Graphics::rendererGeneration();
    dirty_ = false;
    return gpu_;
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
