#pragma once
// A sprite that shows the picture of the current language, chosen once when it starts.

#include <map>
#include <memory>
#include <string>

#include "engine/object/component.h"

namespace engine {
class Sprite;
}

namespace fennow::Background {

class LocalizableSprite : public engine::Component {
 public:
  // Language code ("sch", "en", ...) to sprite.
  std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;

  void Start() override;
};

}  // namespace fennow::Background
