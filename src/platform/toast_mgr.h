#pragma once
// ToastMgr: a small notice panel; Show posts the change to the main-thread dispatcher.

#include <functional>
#include <string>

#include "engine/object/handle.h"
#include "src/core/singleton_component.h"

namespace engine {
class TextLabel;
class GameObject;
}  // namespace engine

namespace fennow::NimbSDK {

class ToastMgr : public SingletonComponent<ToastMgr> {
 public:
  static constexpr const char* kFullTypeName = "ToastMgr";
  engine::Ref<engine::TextLabel> toastText;
  engine::Ref<engine::GameObject> panel;

  void Show(const std::string& mess, std::function<void()> callBack = {});
  // Logs the notice and shows it on the scene's panel when there is one.
  static void Notify(const std::string& mess);
};

}  // namespace fennow::NimbSDK
