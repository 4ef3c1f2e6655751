#include "src/platform/toast_mgr.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/text/text_label.h"

namespace fennow::NimbSDK {

void ToastMgr::Show(const std::string& mess, std::function<void()>) {
  engine::Ref<ToastMgr> self(this);
  engine::Engine::Get().dispatcher().Post([self, mess] {
    ToastMgr* t = self.Get();
    if (!t) return;
    if (engine::GameObject* p = t->panel.Get()) p->SetActive(true);
    if (engine::TextLabel* l = t->toastText.Get()) l->text = mess;
  });
}

void ToastMgr::Notify(const std::string& mess) {
  engine::Log::Info("[ToastMgr] " + mess);
  if (engine::World* w = engine::World::TryGet())
    if (ToastMgr* t = w->FindObjectOfType<ToastMgr>()) t->Show(mess);
}

}  // namespace fennow::NimbSDK
