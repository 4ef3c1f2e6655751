#pragma once
// SplashScreen: shows the publisher's logo and the auto-save notice, then loads the main menu.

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

 private:
  engine::Routine splashSequence();
};

}  // namespace fennow::MainMenu
