#include "engine/tween/tween_manager.h"

namespace engine {

TweenManager::TweenManager() { current_ = this; }
TweenManager::~TweenManager() {
  if (current_ == this) current_ = nullptr;
}
TweenManager& TweenManager::Get() { return *current_; }
void TweenManager::Update() {}

}  // namespace engine
