/*
 * Sizes the listed objects every frame by their world height, blending between two scales.
 */
#include "src/core/local_scaling.h"

#include "engine/core/math.h"
#include "engine/object/game_object.h"

namespace fennow::GameManagement {

float LocalScaling::ScaleAt(float y) const {
  if (y < bottomY) return bottomScale;
  if (y > topY) return topScale;
  float span = topY - bottomY;
  // With bottomY -4 at scale 1 and topY 0 at 0.5, y -3 gives t 0.25 and scale 0.875. Equal heights
  // give t 0, avoiding a division by zero.
  float t = span != 0 ? engine::mathf::Clamp01((y - bottomY) / span) : 0.0f;
  return bottomScale + t * (topScale - bottomScale);
}

void LocalScaling::Update() {
  for (const auto& ref : objectsToScale) {
    engine::GameObject* go = ref.Get();
    if (!go) continue;
    float s = ScaleAt(go->transform()->position().y);
    go->transform()->SetLocalScale({s, s, 1});
  }
}

}  // namespace fennow::GameManagement
