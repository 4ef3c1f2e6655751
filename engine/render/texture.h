#pragma once
// Texture: a pixel image kept on the CPU (an SDL surface) and uploaded to the active SDL renderer
// on first use. Shared through std::shared_ptr; a texture is freed when its last user lets go.
//
// The CPU copy stays so effects without shaders can derive cached variants from it: a greyscale
// copy, a white silhouette (outlines), a copy masked to a ring segment (see material.h).

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture {
 public:
  // Takes ownership of the surface (converted to 32-bit RGBA). Null on a null surface.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});
  // A blank, fully transparent image.
  static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }

  // The CPU pixels (RGBA32). Call MarkDirty() after writing to them.
  SDL_Surface* surface() const { return surface_; }
  void MarkDirty() {
    dirty_ = true;
    ++version_;
  }
  unsigned version() const { return version_; }

  // The GPU copy for the renderer currently installed in Graphics; uploads when needed.
  // Null when no renderer is installed. On the software renderer the image is then held once:
  // surface() becomes a view of the renderer's own pixels, written in place.
  SDL_Texture* Get();
  // Before the software renderer goes away: every texture takes its pixels back.
  static void StopSharingAll();

  // Cached variants (computed once, refreshed when the pixels change).
  std::shared_ptr<Texture> Greyscale();
  std::shared_ptr<Texture> Silhouette();  // every pixel white, alpha kept

 private:
  Texture() = default;
  bool ShareWithRenderer(SDL_Renderer* r);
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* gpu_ = nullptr;
  unsigned gpuRenderer_ = 0;  // Graphics renderer generation the GPU copy belongs to
  int width_ = 0, height_ = 0;
  bool dirty_ = true;
  bool sharing_ = false;
  unsigned version_ = 1;
  std::string name_;
  std::shared_ptr<Texture> grey_, silhouette_;
  unsigned greyVersion_ = 0, silhouetteVersion_ = 0;
};

}  // namespace engine
