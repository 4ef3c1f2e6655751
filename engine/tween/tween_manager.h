#pragma once
// Runs every live tween once per frame, in creation order.

namespace engine {

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  static TweenManager& Get();
  void Update();

 private:
  static inline TweenManager* current_ = nullptr;
};

}  // namespace engine
