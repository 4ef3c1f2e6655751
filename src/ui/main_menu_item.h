#pragma once
// MainMenuItem: one entry of the main menu's column (its text label); hidden until the menu
// fades it in.

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "src/ui/main_menu_action.h"

namespace engine {
class TextLabel;
class GameObject;
}  // namespace engine

namespace fennow::MainMenu {

class MainMenuHandler;

class MainMenuItem : public engine::Component {
 public:
  MainMenuAction menuAction = MainMenuAction::StartGame;
  float tweenDuration = 0.2f;
  engine::Ease tweenEase = engine::Ease::OutSine;
  engine::Vec3 targetScale{1.15f, 1.15f, 1};
  bool isSelected = false;
  engine::TextLabel* text = nullptr;
  engine::GameObject* audioSourceHandler = nullptr;
  MainMenuHandler* mainMenuHandler = nullptr;
  float originalAlpha = 1;
  engine::Vec3 originalScale{1, 1, 1};

  MainMenuAction MenuAction() const { return menuAction; }
  bool IsSelected() const { return isSelected; }

  void SetSelected();
  void Unselect();
  void FadeToOriginalAlpha(float duration, engine::Ease ease);

  void Awake() override;
  void OnPointerEnter(const engine::PointerEventData&) override { SetSelected(); }
  void OnPointerExit(const engine::PointerEventData&) override { Unselect(); }
  // A touch or click runs the item's action (the handler refuses while it is not in focus).
  void OnPointerDown(const engine::PointerEventData&) override;

 private:
  void FadeLabel(float to, float duration, engine::Ease ease);
  engine::TweenHandle fade_, scale;
};

}  // namespace fennow::MainMenu
