#pragma once
// Runs actions on the main thread: anything posted (from any thread) runs at the start of the
// next frame, in the order it was posted.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Dispatcher {
 public:
  void Post(std::function<void()> action);
  // Runs what was posted before this call; actions posted while running wait for the next call.
  void RunPending();
  std::size_t PendingCount();
  void Clear();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
