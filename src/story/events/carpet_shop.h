#pragma once
// The carpet shop: the Weaver offers wool once Malotes has asked for some, and has other words
// once the hero carries it.

#include <string>

#include "src/story/events/flag_listening_event.h"

namespace fennow::Events::CarpetShop {

class CarpetShopMalotesEvent : public FlagListeningEvent {
 public:
  std::string hasTalkedFlag;
  std::string hasWoolFlag;
  std::string hasTalkedId;
  std::string hasWoolId;

 protected:
  void onStart() override;
  void onFlagChanged(const std::string& name) override;
};

}  // namespace fennow::Events::CarpetShop
