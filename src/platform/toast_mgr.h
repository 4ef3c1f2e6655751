#pragma once
// ToastMgr: a small notice panel; Show posts the change to the main-thread dispatcher.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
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

 private:
  static constexpr float kPadding = 48;
  std::optional<engine::Vec2> panelSize;  // as the scene made it
};

}  // namespace fennow::NimbSDK
