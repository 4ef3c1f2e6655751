/*
 * Centres the picture and lets the appear animation do the rest. The lock comes back when its
 * movement completes, or at once if the object has no such animation.
 */
#include "src/dialogue/objects/simple_show_object.h"

#include "engine/object/handle.h"
#include "src/dialogue/objects/object_helpers.h"

namespace fennow::Dialogue::Objects {

void SimpleShowObject::Awake() { tween = FindShortcutTween(*this); }

void SimpleShowObject::onInvoke() {
  CenterHorizontally(*this);
  if (!tween) return releaseLock();
  engine::Ref<SimpleShowObject> self(this);
  tween->TweenIn().first.OnComplete([self] {
    if (SimpleShowObject* live = self.Get()) live->releaseLock();
  });
}

void SimpleShowObject::onHide() {
  if (tween) tween->TweenOut();
}

}  // namespace fennow::Dialogue::Objects
