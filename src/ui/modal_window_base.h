#pragma once
// ModalWindowBase: a menu window above the scene with a column of rows. It fades in and takes
// the input, moves the selection with the vertical axis (wrapping at both ends), fires the
// selected row on confirm, and fades out again.

#include <vector>

#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class Routine;
}

namespace fennow::UI {

class ModalAnimationTools;
class ModalComponentBase;

class ModalWindowBase : public engine::Component {
 public:
  bool IsInFocus = false;
  bool IsFadingOut = false;
  std::vector<engine::Ref<ModalComponentBase>> modalComponents;
  ModalAnimationTools* animationTools = nullptr;
  int selectedComponent = 0;
  bool openingPrompt = false;

  void FadeInAndSetFocused();
  void FadeOutAndUnfocus();
  engine::Routine fadeInAndSetFocused();
  // Scene-event form of starting the opening routine.
  void StartFadeIn() { FadeInAndSetFocused(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine waitFadeOut(float seconds);
  ModalComponentBase* Row(int i) const;
  float Duration() const;
  engine::ListenerId inputTypeListener = 0;
  bool subscribed = false;
};

}  // namespace fennow::UI
