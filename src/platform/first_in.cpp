/*
 * Keeps one persistent component that wires the SDK's callback slots in Awake and asks for the
 * login in Start. That order matters, because the login reply is dropped if its slot is still
 * empty when it arrives. A successful login then triggers the role report. A second component
 * destroys its own object and leaves the first one's handlers alone.
 */
#include "src/platform/first_in.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "src/platform/nimb_sdk_interface.h"
#include "src/platform/nimb_sdk_manager.h"
#include "src/platform/sdk_records.h"

namespace fennow::NimbSDK {

namespace {
// Fixed placeholder role values: the game has no roles, servers or parties of its own.
NIMBUserExtraData RoleReport() {
  NIMBUserExtraDataBuilder b;
  b.dataType = 2;
  b.roleID = "角色_ID";
  b.roleName = "角色名称";
  b.serverID = 12345;
  b.roleLevel = "1";
  b.moneyNum = 100;
  b.vip = "1";
  b.roleGender = 1;
  b.serverName = "1大区";
  b.professionID = "123";
  b.professionName = "圣骑士";
  b.power = "123456789";
  b.partyID = "123";
  b.partyName = "宇宙无敌超级厉害帮";
  return b.builder();
}
}  // namespace

void FirstIn::Awake() {
  if (instance && instance != this) {
    // Makes Start return early should it still run after the destroy request, so a duplicate does
    // not log in a second time.
    duplicate = true;
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());

  NimbSDKManager* manager = NimbSDKManager::Instance();
  NimbSDKInterface& sdk = NimbSDKManager::_nimbSDKInterface();
  // These handlers capture nothing, so they stay valid after this component is destroyed. Each
  // assignment replaces whatever the slot held before.
  sdk.OnLoginSuccess = [] {
    engine::Log::Info("[FirstIn] 登录成功,进入游戏...");
    NimbSDKManager::Instance()->submitExtraData(RoleReport());
  };
  sdk.OnLoginFail = [] { engine::Log::Error("[FirstIn] 登录失败！"); };
  sdk.OnLoginOut = [] { engine::Log::Info("[FirstIn] 用户账号登出！"); };
  sdk.OnInitSDKSuccessful = [] { engine::Log::Info("[FirstIn] 初始化成功，登录游戏"); };
  sdk.OnInitSDKFail = [] { engine::Log::Info("[FirstIn] SDK初始化失败！"); };
  // No splash is asked for when the player is logged in or the flag is already set. The flag is
  // raised before the call, so code run by ShowSplash sees it set.
  if (!manager->IsLogin && !manager->IsShowLogin) {
    manager->IsShowLogin = true;
    manager->ShowSplash();
  }
  sdk.OnSwitchAccount = [] {
    engine::Log::Error("[FirstIn] 切换账号成功！");
    engine::Log::Error("[FirstIn] Account switching succeeded");
  };
}

void FirstIn::Start() {
  if (duplicate) return;
  NimbSDKManager::Instance()->Login();
}

void FirstIn::OnDestroy() {
  // A duplicate being destroyed must not clear the pointer to the live component.
  if (instance == this) instance = nullptr;
}

}  // namespace fennow::NimbSDK
