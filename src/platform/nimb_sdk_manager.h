#pragma once
// NimbSDKManager: the game's one way to the publisher SDK (advertising, account, analytics,
// cloud archive, blocked words, channel value, payment). It forwards to the back end chosen once
// per run from the distribution channel, and turns replies into the caller's plain callbacks.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "src/platform/ad_params.h"
#include "src/platform/sdk_records.h"

namespace fennow::NimbSDK {

class NimbSDKInterface;

// The nine optional callbacks of an advertisement request.
struct AdCallbacks {
  std::function<void()> onLoad, onLoadSucess, onLoadFailed, onAdShow, onAdShowSuccess, onAdShowFailed, onAdClicked,
      OnAdClosed, OnAdReward;
};

class NimbSDKManager : public engine::Component {
 public:
  bool IsLogin = false;
  bool IsShowLogin = false;
  std::string version = "1.0.7";

  // Makes the persistent "NimbSDKManager" object (and the receiver) on first use.
  static NimbSDKManager* Instance();
  // The back end of this run, chosen on first use: NoAd for the NoAd channel, else the device one.
  static NimbSDKInterface& _nimbSDKInterface();
  // Tests and other front ends install a back end of their own (null: choose again on next use).
  static void SetInterface(std::unique_ptr<NimbSDKInterface> sdk);

  void Login();
  void LogOut();
  void SwitchAccount();
  void Pay(const NIMBPayParams& payParams);
  void SetPropDeliveredComplete(const std::string& orderId);
  void GetGift(const std::string& code);
  bool isSingleGame();
  int RequestChannelValue();
  void OpenMoreGame();
  void Exit();
  void submitExtraData(const NIMBUserExtraData& data);
  void ShowAchievementUI();
  void SetAchievementProgress(const std::string& id, float progress);
  // Kept as the facade's callers spell it.
  void HidenBanner();
  void HidenBigNative();
  void HidenFloatIcon();
  void HideNativeLucency();
  bool IsVideoFlag();
  bool IsInterFlag();
  bool IsBigNativeFlag();
  bool IsNativeIntersFlag();

  void ShowSplash(AdCallbacks cb = {});
  void ShowBanner(const std::string& msg, std::function<void()> onAdClicked = {},
                  std::function<void()> OnAdClosed = {});
  void ShowInters(std::function<void()> closesuccess, AdCallbacks cb = {});
  void ShowInters();
  void ShowBigNative(AdCallbacks cb = {});
  void ShowBigNativeInters();
  void ShowReward(std::function<void()> success, std::function<void()> fail, AdCallbacks cb = {});
  void ShowReward();
  void ShowHidenVideo(std::function<void()> success, std::function<void()> fail);
  void ShowHiddenVideo();
  void ShowFloatIcon(float x, float y, AdCallbacks cb = {});
  void ShowNativeLucency(float x, float y, AdCallbacks cb = {});
  void UmCustomeEvent(const std::string& eventId);
  void UmCustomeEvents(const std::string& eventId, const std::string& label);
  void UmCustomeEventDictionary(const std::string& eventId, const std::map<std::string, std::string>& eventData);
  void getGameObbRes(const std::string& version, std::function<void(const std::string&)> callback);
  void SetGameArchive(const std::string& id, const std::string& data, std::function<void(const std::string&)> callback);
  void GetGameArchive(const std::string& id, std::function<void(const std::string&)> callback);
  void ClearGameArchive(const std::string& id, std::function<void(const std::string&)> callback);
  void GetBlockedWords(const std::string& str, std::function<void(bool, bool)> callback);
  void SelectmutualPush();
  void CentermutualPush();
  void HiddenMutualPush();

  // The device's back button (Escape) and Home key hand over to the SDK's exit handling.
  void Update() override;
  void OnDestroy() override;

  // The dispatcher of one advertisement kind over its callbacks (exposed for tests).
  static std::function<void(const AdParams&)> AdDispatcher(std::string op, int adType, AdCallbacks cb);

 private:
  static bool IsHuaweiTest();
  void InstallArchive(std::function<void(const std::string&)> callback);
  static inline NimbSDKManager* instance = nullptr;
};

}  // namespace fennow::NimbSDK
