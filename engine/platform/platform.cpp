#include "engine/platform/platform.h"

#include <SDL_image.h>

#include "engine/core/files.h"

#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/pointer_router.h"

namespace engine {

std::unique_ptr<Platform> CreatePlatform(const PlatformOptions& options) {
  if (options.headless) return std::make_unique<HeadlessPlatform>();
  return std::make_unique<SdlPlatform>();
}

bool InstallCommonHooks() {
  Engine* engine = Engine::TryGet();
  if (!engine) return false;
  // Sprites the new scene does not use are freed once the old scene is gone.
  engine->scenes().activeSceneChanged.Subscribe(
      [](const std::string&, const std::string&) { SpriteCache::Sweep(); });
  PointerRouter::Install();
  return true;
}

bool SavePngAtomic(SDL_Surface* surface, const std::string& path, std::string* error) {
  return Files::WriteAtomicWith(path, [surface](const std::string& tmp, std::string* why) {
    if (IMG_SavePNG(surface, tmp.c_str()) == 0) return true;
    if (why) *why = IMG_GetError();
    return false;
  }, false, error);
}

}  // namespace engine
