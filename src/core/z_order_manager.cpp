/*
 * Ranks the listed objects by height on a temporary list each frame, leaving zOrderable in its own
 * order.
 */
#include "src/core/z_order_manager.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace fennow::GameManagement {

void ZOrderManager::Update() {
  std::vector<engine::GameObject*> live;
  live.reserve(zOrderable.size());
  for (const auto& ref : zOrderable)
    if (engine::GameObject* go = ref.Get()) live.push_back(go);
  // Stable, so objects at equal height keep their list order instead of swapping between frames.
  std::stable_sort(live.begin(), live.end(), [](const engine::GameObject* a, const engine::GameObject* b) {
    return a->transform()->position().y < b->transform()->position().y;
  });
  for (engine::GameObject* go : live) {
    if (auto* r = go->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = sorting;
    // An object without a sprite still uses up a number.
    --sorting;
  }
  sorting = 0;
}

}  // namespace fennow::GameManagement
