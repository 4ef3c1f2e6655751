#include "engine/platform/system_pointer.h"

#include <SDL.h>

namespace engine {
namespace {
bool wanted = true;
}  // namespace

void SetSystemPointerVisible(bool visible) {
  if (visible == wanted) return;
  wanted = visible;
  // Only a window has a pointer to show or hide (headless runs never start video).
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool SystemPointerVisible() { return wanted; }

}  // namespace engine
