#include "src/presentation/background/looping_fall.h"

#include "engine/core/random.h"
#include "engine/object/transform.h"

namespace fennow::Background {

void LoopingFall::LateUpdate() {
  const engine::Vec3 p = transform()->position();
  if (p.y >= bottomY) return;
  // What it fell past the bottom it has already fallen from the top: the rhythm stays even.
  transform()->SetPosition({engine::Random::Range(leftBound, rightBound), topY - (bottomY - p.y), p.z});
}

}  // namespace fennow::Background
