/*
 * Holds three independent components: one switches on a random object as the scene wakes, one
 * jumps to a random x when called, and one fades its sprite and destroys its object.
 */
#include "src/presentation/background/one_shot_props.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "src/presentation/background/parallax.h"

namespace fennow::Background {

void ActivateRandomGameObject::Awake() {
  if (gameObjects.empty()) {
    engine::Log::Warning("[ActivateRandomGameObject] '" + gameObject()->name + "' has nothing to choose from.");
    return;
  }
  // Three entries give an index of 0, 1 or 2. The objects not picked are left as they are, so they
  // should start inactive.
  int pick = engine::Random::Range(0, static_cast<int>(gameObjects.size()));
  if (engine::GameObject* go = gameObjects[static_cast<std::size_t>(pick)].Get()) go->SetActive(true);
}

void RandomlyRepositionObject::RepositionHorizontally() {
  float x = engine::Random::Range(leftBound, rightBound);
  engine::Vec3 p = transform()->position();
  // Parallax recomputes x from its stored start in FixedUpdate, so that start must shift too or
  // the move is undone. Going from 100 to 250 passes 150.
  if (auto* parallax = gameObject()->GetComponent<Parallax>()) parallax->UpdateInitialX(x - p.x);
  transform()->SetPosition({x, p.y, 0});
}

}  // namespace fennow::Background

void FadeAfterSeconds::Start() {
  StartRoutine([](FadeAfterSeconds* self) -> engine::Routine {
    co_await engine::WaitForSeconds(6.0f);
    auto* sprite = self->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!sprite) {
      engine::Destroy(self->gameObject());
      co_return;
    }
    // The object may vanish during the one-second fade, so the callback holds a Ref.
    engine::Ref<engine::GameObject> owner = self->gameObject();
    engine::Tweens::Fade(sprite, 0, 1).OnComplete([owner] {
      if (engine::GameObject* go = owner.Get()) engine::Destroy(go);
    });
  }(this));
}
