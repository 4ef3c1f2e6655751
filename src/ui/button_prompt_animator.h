#pragma once
// The animated picture of the key bound to an input, on a UI image: its frames loop every
// `delay` seconds while the object is enabled.

#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace fennow::UI {

class ButtonPromptAnimator : public engine::Component {
 public:
  // Scene fields. The frames normally come from the button-prompt service for the key bound to
  // `input`; frames written in the scene are used while that service has none.
  std::string input;
  float delay = 0.3f;
  std::vector<std::shared_ptr<engine::Sprite>> promptAnimation;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  int CurrentImage() const { return currentImage; }

 private:
  engine::Routine animate();
  void show();
  engine::Ref<engine::Image> thisImage;
  int currentImage = 0;
  engine::RoutineHandle loop;
};

}  // namespace fennow::UI
