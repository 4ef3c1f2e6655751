#pragma once
// Rasterising off the main thread: jobs run on a few worker threads (never more at once than
// RasterQueue::kWorkers), so a scene's art is made while the old scene still shows.
// A job must not touch anything the main thread changes; it returns a surface that the caller
// then owns.

#include <functional>
#include <future>

struct SDL_Surface;

namespace engine {

class RasterQueue {
 public:
  static constexpr int kWorkers = 4;
  static std::future<SDL_Surface*> Submit(std::function<SDL_Surface*()> job);
};

}  // namespace engine
