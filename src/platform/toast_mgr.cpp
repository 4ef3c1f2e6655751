/*
 * Puts a text notice on a panel and widens or heightens the panel when the text needs it. Notify
 * finds a ToastMgr in the current world and hands it the text; Show touches the label and panel
 * only inside the task it posts.
 */
#include "src/platform/toast_mgr.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/text/text_label.h"
#include "engine/ui/rect_transform.h"

namespace fennow::NimbSDK {

void ToastMgr::Show(const std::string& mess, std::function<void()>) {
  // The task may run after this object is gone, so it carries a Ref and drops the notice when that
  // is empty.
  engine::Ref<ToastMgr> self(this);
  engine::Engine::Get().dispatcher().Post([self, mess] {
    ToastMgr* t = self.Get();
    if (!t) return;
    engine::GameObject* p = t->panel.Get();
    if (p) p->SetActive(true);
    engine::TextLabel* l = t->toastText.Get();
    if (l) l->text = mess;
    // The panel grows to hold a longer notice (a file's path, say) and keeps its own size for
    // shorter ones.
    if (auto* rect = p && l ? p->GetComponent<engine::RectTransform>() : nullptr) {
      // Taken once, before the first resize, so a short notice after a long one brings the panel
      // back to its first size.
      if (!t->panelSize) t->panelSize = rect->size;
      const engine::Vec2 text = l->PreferredSize();
      // Text 300 wide on a panel 320 wide gives 300 + 96 = 396. The height adds kPadding once, not
      // per side.
      rect->size = {std::max(t->panelSize->x, text.x + 2 * kPadding), std::max(t->panelSize->y, text.y + kPadding)};
    }
  });
}

void ToastMgr::Notify(const std::string& mess) {
  engine::Log::Info("[ToastMgr] " + mess);
  if (engine::World* w = engine::World::TryGet())
    if (ToastMgr* t = w->FindObjectOfType<ToastMgr>()) t->Show(mess);
}

}  // namespace fennow::NimbSDK
