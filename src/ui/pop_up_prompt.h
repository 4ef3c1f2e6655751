#pragma once
// The small question box: sprites, texts and one or two buttons that fade in and out together.
// The highlight moves with left/right/up/down (wrapping) or follows the pointer; confirm raises
// the highlighted button's OnClick, and a touch or click on a button raises its own.

#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace engine {
class InputPlayer;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace fennow::UI {

class PopUpButton;

class PopUpPrompt : public engine::Component {
 public:
  // Scene fields.
  std::vector<engine::Ref<engine::SpriteRenderer>> images;
  std::vector<engine::Ref<engine::TextLabel>> texts;
  std::vector<engine::Ref<PopUpButton>> buttons;
  float fadeDuration = 0.3f;
  engine::Ease fadeEase = engine::Ease::OutSine;

  void Start() override;
  void Update() override;

  void FadeInAndSetFocused();
  engine::Routine fadeInAndSetFocused();
  void FadeOutAndUnfocus();
  void HintFadeOutAndUnfocus();
  void Unfocus() { isInFocus = false; }
  // From a button: the pointer came over it (it takes the highlight) or pressed it (it fires at
  // once, the first touch on it, unless the prompt is closed or still opening).
  void PointerEntered(PopUpButton* button);
  void PointerPressed(PopUpButton* button);

  bool IsInFocus() const { return isInFocus; }
  float FadeDuration() const { return fadeDuration; }
  void SetFadeDuration(float d) { fadeDuration = d; }
  bool IsUsingMouse() const { return isUsingMouse; }
  bool IsOpening() const { return openingPrompt; }
  bool IsFadingOut() const { return isFadingOut; }
  int SelectedButton() const { return selectedButton; }

 private:
  int navigation() const;
  void LiftLabels();
  void fadeOut(int unselectCount);
  PopUpButton* button(int index) const;

  engine::InputPlayer* player = nullptr;
  bool isInFocus = false;
  bool isUsingMouse = false;
  engine::Vec3 lastMousePosition{};
  int selectedButton = 0;
  bool isFadingOut = false;
  bool openingPrompt = false;
};

}  // namespace fennow::UI
