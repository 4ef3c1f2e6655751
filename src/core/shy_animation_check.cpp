/*
 * Scans the scene's characters and stops at the first one near enough, skipping empty references
 * and inactive objects.
 */
#include "src/core/shy_animation_check.h"

#include "engine/object/game_object.h"

namespace fennow::GameManagement {

bool ShyAnimationCheck::IsInShyDistance(engine::Vec3 fennowPosition, float minRadiusForShy) const {
  for (const auto& ref : charactersInScene) {
    const engine::GameObject* c = ref.Get();
    if (!c || !c->activeInHierarchy()) continue;
    // Strictly less: a character exactly at the radius does not count.
    if (engine::Vec3::Distance(c->transform()->position(), fennowPosition) < minRadiusForShy) return true;
  }
  return false;
}

}  // namespace fennow::GameManagement
