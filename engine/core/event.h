#pragma once
// Multicast events. Listeners may subscribe, unsubscribe and raise the same event from inside a
// raise: a listener removed during a raise is not called afterwards, one added during a raise is
// first called by the next raise.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  ListenerId Subscribe(Fn fn) {
    ListenerId id = ++nextId_;
    listeners_.push_back({id, std::move(fn), true});
    return id;
  }

  void Unsubscribe(ListenerId id) {
    for (auto& l : listeners_) {
      if (l.id == id && l.live) {
        l.live = false;
        dirty_ = true;
      }
    }
    Compact();
  }

  // Removes every listener.
  void Clear() {
    for (auto& l : listeners_) l.live = false;
    dirty_ = true;
    Compact();
  }

  void Raise(Args... args) {
    ++depth_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!listeners_[i].live) continue;
      // Copy: the listener may unsubscribe itself (and drop its own function) while it runs.
      Fn fn = listeners_[i].fn;
      fn(args...);
    }
    --depth_;
    Compact();
  }

  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (const auto& l : listeners_) n += l.live ? 1 : 0;
    return n;
  }
  bool Empty() const { return ListenerCount() == 0; }

 private:
  struct Listener {
    ListenerId id;
    Fn fn;
    bool live;
  };

  void Compact() {
    if (depth_ > 0 || !dirty_) return;
    std::erase_if(listeners_, [](const Listener& l) { return !l.live; });
    dirty_ = false;
  }

  std::vector<Listener> listeners_;
  ListenerId nextId_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
