/*
 * Keeps a process-wide list of callbacks, each under an id that is never reused, and hands them
 * SDL events in the order they were added.
 */
#include "engine/platform/sdl_events.h"

#include <SDL.h>

#include <vector>

namespace engine {
namespace {
struct Listener {
  SdlEventListenerId id;
  std::function<void(const SDL_Event&)> fn;
};
std::vector<Listener>& Listeners() {
  static std::vector<Listener> l;
  return l;
}
SdlEventListenerId nextId = 0;
}  // namespace

SdlEventListenerId AddSdlEventListener(std::function<void(const SDL_Event&)> listener) {
  Listeners().push_back({++nextId, std::move(listener)});
  return nextId;
}

void RemoveSdlEventListener(SdlEventListenerId id) {
  std::erase_if(Listeners(), [id](const Listener& l) { return l.id == id; });
}

void DispatchSdlEvent(const SDL_Event& event) {
  // One removed during this event still receives it, and one added waits for the next dispatch.
  auto copy = Listeners();  // a listener may add or remove listeners
  for (auto& l : copy)
    if (l.fn) l.fn(event);
}

}  // namespace engine
