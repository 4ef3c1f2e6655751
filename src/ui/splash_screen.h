#pragma once
// SplashScreen: shows the publisher's logo and the auto-save notice, then loads the main menu.
// The first start plays it whole (and leaves the preferences file behind); later starts may skip
// it with a tap, a click or a key.

#include <string>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/tween/ease.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
class Image;
class Routine;
}  // namespace engine

namespace fennow::MainMenu {

class SplashScreen : public engine::Component {
 public:
  std::string mainMenuScene = "MainMenu";
  float logoFadeDuration = 0.8f;
  float logoStayTime = 1.5f;
  engine::Ease tweenType = engine::Ease::InOutSine;
  engine::Ref<engine::GameObject> larkspurLogo, quenbyLogo, OrvikLogo;
  engine::Ref<engine::TextLabel> autoSaveText;
  engine::SpriteRenderer* larkspurSprite = nullptr;
  engine::SpriteRenderer* quenbySprite = nullptr;
  engine::Image* orvikImage = nullptr;

  void Awake() override;
  // After the first start a tap, a click or any key or button goes straight to the main menu.
  void Update() override;
  bool Skippable() const { return skippable; }

 private:
  engine::Routine splashSequence();
  void LoadMainMenu();
  bool skippable = false;
  bool leaving = false;
};

}  // namespace fennow::MainMenu
