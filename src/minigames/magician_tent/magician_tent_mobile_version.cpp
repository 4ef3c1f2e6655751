/*
 * Pans two layers by moving each one's local position every frame, after doubling both once in
 * Awake. The input axes are negated, so the layers slide against the push, and each layer has its
 * own speed and bounds.
 */
#include "src/minigames/magician_tent/magician_tent_mobile_version.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "src/minigames/common/minigame_input.h"

namespace fennow::Minigames::MagicianTent {

namespace {
void DoubleScale(engine::GameObject* go) {
  if (!go) return;
  engine::Vec3 s = go->transform()->localScale();
  go->transform()->SetLocalScale({s.x * 2, s.y * 2, s.z});
}
}  // namespace

void MagicianTentMobileVersion::Awake() {
  DoubleScale(objectContainer.Get());
  DoubleScale(background.Get());
}

// The width and height are floored at 0 because std::clamp needs its upper limit no lower than its
// lower one; a negative size pins the layer to bounds.x or bounds.y. At x 100, axis -1, speed 300
// and 0.5 seconds, x becomes -50, or -20 if bounds.x is -20.
engine::Vec3 MagicianTentMobileVersion::calculatePosition(engine::Vec3 position, engine::Vec2 axes, float speed,
                                                          float seconds, const engine::Rect& bounds) {
  const float x = position.x + axes.x * speed * seconds;
  const float y = position.y + axes.y * speed * seconds;
  return {std::clamp(x, bounds.x, bounds.x + std::max(0.0f, bounds.width)),
          std::clamp(y, bounds.y, bounds.y + std::max(0.0f, bounds.height)), 0};
}

void MagicianTentMobileVersion::Update() {
  xAxis = -MinigameInput::AxisRaw("horizontal");
  yAxis = -MinigameInput::AxisRaw("vertical");
  const float dt = engine::Time::DeltaTime();
  if (engine::GameObject* go = objectContainer.Get())
    go->transform()->SetLocalPosition(
        calculatePosition(go->transform()->localPosition(), {xAxis, yAxis}, objectMovementSpeed, dt, objectBounds));
  if (engine::GameObject* go = background.Get())
    go->transform()->SetLocalPosition(calculatePosition(go->transform()->localPosition(), {xAxis, yAxis},
                                                        backgroundMovementSpeed, dt, backgroundBounds));
}

}  // namespace fennow::Minigames::MagicianTent
