#pragma once
// FirstIn: brings the publisher SDK up once per run: its event handlers, the splash
// advertisement, the login and, after a login, the player's role report.

#include "engine/object/component.h"

namespace fennow::NimbSDK {

class FirstIn : public engine::Component {
 public:
  static FirstIn* Instance() { return instance; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline FirstIn* instance = nullptr;
  bool duplicate = false;
};

}  // namespace fennow::NimbSDK
