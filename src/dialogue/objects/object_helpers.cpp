/*
 * Lookups and placement used by several dialogue objects. The two lookups can return null, which
 * callers must handle.
 */
#include "src/dialogue/objects/object_helpers.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/canvas_group.h"
#include "src/core/game_manager.h"
#include "src/ui/my_utilities.h"

namespace fennow::Dialogue::Objects {

Tools::Tweens::IShortcutTween* FindShortcutTween(engine::Component& owner) {
  // The qualified name picks the search in Tools::Tweens; the function of the same name here takes
  // a component, not a game object.
  if (auto* t = Tools::Tweens::FindShortcutTween(owner.gameObject())) return t;
  engine::Log::Error("[" + owner.TypeName() + "] " + owner.gameObject()->Path() +
                     " has no appear animation (a component implementing IShortcutTween).");
  return nullptr;
}

void CenterHorizontally(engine::Component& owner) {
  // Only x changes; y and z are written back as read, so a vertical movement still starts from the
  // object's own height.
  engine::Vec3 p = owner.transform()->position();
  p.x = Tools::MyUtilities::GetScreenCenterWorld().x;
  owner.transform()->SetPosition(p);
}

engine::CanvasGroup* FindCurtain() {
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  if (!gm) return nullptr;
  engine::Transform* crossFade = gm->transform()->Find("CrossFade");
  return crossFade ? crossFade->gameObject()->GetComponentInChildren<engine::CanvasGroup>(true) : nullptr;
}

}  // namespace fennow::Dialogue::Objects
