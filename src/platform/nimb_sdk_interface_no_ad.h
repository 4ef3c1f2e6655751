#pragma once
// The back end of the channel without advertising or accounts: logins succeed at once, every
// reward is granted without an advertisement, and nothing is sent anywhere.

#include "src/platform/nimb_sdk_interface.h"

namespace fennow::NimbSDK {

class NimbSDKInterfaceNoAd : public NimbSDKInterface {
 public:
  void Login() override;
  void Logout() override;
  void ShowReward() override;
  void submitExtraData(const NIMBUserExtraData& d) override;
  bool getBigNativeFlag() override { return true; }
  bool getHiddenVideoFlag() override { return true; }
  bool getIntersFlag() override { return true; }
  bool getNativeIntersFlag() override { return true; }
  bool getVideoFlag() override { return true; }
  bool isSupportExit() override { return true; }
  bool isSingleGame() override { return true; }
  int requestChannelValue() override { return 0; }
};

}  // namespace fennow::NimbSDK
