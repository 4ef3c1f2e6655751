/*
 * Answers requests locally and synchronously, running the result callbacks before the call
 * returns.
 */
#include "src/platform/nimb_sdk_interface_no_ad.h"

#include "engine/core/log.h"
#include "src/platform/nimb_sdk_manager.h"

namespace fennow::NimbSDK {

void NimbSDKInterfaceNoAd::Login() {
  engine::Log::Info("[NimbSDK] 登录");
  NimbSDKManager::Instance()->IsLogin = true;
  if (OnLoginSuccess) OnLoginSuccess();
}

void NimbSDKInterfaceNoAd::Logout() {
  engine::Log::Info("[NimbSDK] 登出");
  NimbSDKManager::Instance()->IsLogin = false;
  if (OnLoginOut) OnLoginOut();
}

void NimbSDKInterfaceNoAd::ShowReward() {
  // Calls a copy because the manager's handler clears OnRewardVideo while running; invoking the
  // member itself would destroy the function in mid-call.
  if (auto reward = OnRewardVideo) reward("1");
}

void NimbSDKInterfaceNoAd::submitExtraData(const NIMBUserExtraData& d) {
  engine::Log::Info("[NimbSDK] 提交游戏中角色数据：" + ToJson(d));
}

}  // namespace fennow::NimbSDK
