/*
 * Queues actions under a mutex and runs them in batches on the thread that calls RunPending.
 */
#include "engine/core/dispatcher.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

namespace engine {

void Dispatcher::Post(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(action));
}

void Dispatcher::RunPending() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole queue lets actions run without the lock, so one can call Post without
    // deadlocking.
    batch.swap(pending_);
  }
  for (auto& action : batch) {
    if (action) action();
  }
}

std::size_t Dispatcher::PendingCount() {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

void Dispatcher::Clear() {
  std::lock_guard lock(mutex_);
  pending_.clear();
}

}  // namespace engine
