#pragma once
// Two small button targets of demo builds: leave the game, and open the store page.

#include <string>

#include "engine/object/component.h"

namespace fennow::Demo {

class ReturnToMainMenuButton : public engine::Component {
 public:
  void GoToScene();
};

class WishlistButton : public engine::Component {
 public:
  std::string storePageURL;
  void OpenStorePage();
};

}  // namespace fennow::Demo
