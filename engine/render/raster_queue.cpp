/*
 * Starts a thread for each job, but a semaphore shared by all calls lets just kWorkers of them
 * rasterise together.
 */
#include "engine/render/raster_queue.h"

#include <semaphore>

namespace engine {

std::future<SDL_Surface*> RasterQueue::Submit(std::function<SDL_Surface*()> job) {
  static std::counting_semaphore<kWorkers> slots(kWorkers);
  return std::async(std::launch::async, [job = std::move(job)] {
    slots.acquire();
    SDL_Surface* made = job();
    slots.release();
    return made;
  });
}

}  // namespace engine
