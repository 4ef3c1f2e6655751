#include "engine/platform/platform.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL_image.h>

#include "engine/core/files.h"

#include "engine/audio/audio_clip.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/pointer_router.h"

namespace engine {

namespace {

// Big pixel buffers (rasterised layers, decoded sounds) come and go with every scene. glibc
// raises its mmap threshold each time such a buffer is freed, and from then on serves them from
// the heap, whose pages stay with the process: memory would climb scene after scene. A fixed
// threshold keeps every big buffer mapped on its own and handed back when freed.
void HandBigBuffersBack() {
#if defined(__GLIBC__)
  static bool done = false;
  if (!done) mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  done = true;
#endif
}

}  // namespace

std::unique_ptr<Platform> CreatePlatform(const PlatformOptions& options) {
  HandBigBuffersBack();
  if (options.headless) return std::make_unique<HeadlessPlatform>();
  return std::make_unique<SdlPlatform>();
}

bool InstallCommonHooks() {
  Engine* engine = Engine::TryGet();
  if (!engine) return false;
  // Sprites the new scene does not use are freed once the old scene is gone.
  engine->scenes().activeSceneChanged.Subscribe([](const std::string&, const std::string&) {
    SpriteCache::Sweep();
    AudioClip::FreeUnused();
  });
  PointerRouter::Install();
  return true;
}

bool SavePngAtomic(SDL_Surface* surface, const std::string& path, std::string* error) {
  return Files::WriteAtomicWith(
      path,
      [surface](const std::string& tmp, std::string* why) {
        if (IMG_SavePNG(surface, tmp.c_str()) == 0) return true;
        if (why) *why = IMG_GetError();
        return false;
      },
      false, error);
}

}  // namespace engine
