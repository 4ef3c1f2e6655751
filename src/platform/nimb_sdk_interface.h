/*
 * Joins the two directions of SDK traffic in one base class: virtual requests that a back end
 * overrides, and callback slots that the game fills. NimbSDKCallback calls the slots when replies
 * arrive, so a slot should be set before its request is made. The default requests do nothing and
 * the default queries answer false or 0, so a back end overrides only what it supports.
 */
#pragma once
// NimbSDKInterface: one back end of the publisher SDK facade. Replies reach the game through
// the callback slots; each slot holds at most one callback and an empty slot is skipped.

#include <functional>
#include <string>

#include "src/platform/ad_params.h"
#include "src/platform/sdk_records.h"

namespace fennow::NimbSDK {

class NimbSDKInterface {
 public:
  // Virtual so that a back end can be deleted through a pointer to this class.
  virtual ~NimbSDKInterface() = default;

  // Shares one reply type with OnRewardVideo, and both are called if both are set. A handler left
  // over from an earlier request therefore also hears the next result of the other kind.
  std::function<void(const std::string&)> OnIntersClose;
  std::function<void(const std::string&)> OnRewardVideo;
  // Receives propNumber, propType and msg from the redeem reply, in that order.
  std::function<void(int, const std::string&, const std::string&)> OnRedeemResult;
  std::function<void()> OnInitSDKSuccessful;
  std::function<void()> OnInitSDKFail;
  std::function<void()> OnLoginSuccess;
  std::function<void()> OnLoginFail;
  std::function<void()> OnLoginOut;
  std::function<void()> OnSwitchAccount;
  // Receives the result code, product id and order id. checkPayParams also calls it, with code 1
  // and the extension as third argument, so it can run without a native reply.
  std::function<void(int, const std::string&, const std::string&)> OnPayResult;
  std::function<void(const std::string&)> OnResourceResult;
  std::function<void(const std::string&)> OnGameArchiveResult;
  // From the desktop bridge the first flag says the word list was read, the second that a blocked
  // word was found. The second means something only when the first is true.
  std::function<void(bool, bool)> OnBlockedWordsResult;
  std::function<void(const AdParams&)> OnVideoResult;
  std::function<void(const AdParams&)> OnSplashResult;
  std::function<void(const AdParams&)> OnBannerResult;
  std::function<void(const AdParams&)> OnIntersResult;
  std::function<void(const AdParams&)> OnNativeResult;
  std::function<void(const AdParams&)> OnFloatIconResult;
  std::function<void(const AdParams&)> OnNativeLucencyResult;

  virtual void Login() {}
  virtual void Logout() {}
  // Takes a pointer while checkPayParams takes a reference, so an override must rule out null
  // before it dereferences.
  virtual void Pay(const NIMBPayParams* payParams) { (void)payParams; }
  virtual void SetPropDeliveredComplete(const std::string& orderId) { (void)orderId; }
  virtual void Gift(const std::string& msg) { (void)msg; }
  virtual void ShowBanner(const std::string& msg) { (void)msg; }
  virtual void HideBanner() {}
  virtual void ShowSplash() {}
  virtual void ShowInters() {}
  virtual void ShowReward() {}
  virtual void Exit() {}
  virtual void getGameObbRes(const std::string& version) { (void)version; }
  virtual void Openforum() {}
  virtual bool getBigNativeFlag() { return false; }
  virtual bool getIntersFlag() { return false; }
  virtual bool getVideoFlag() { return false; }
  virtual void showBigNative() {}
  virtual void hideBigNative() {}
  virtual void checkBigNative() {}
  virtual void OpenMoreGame() {}
  virtual bool isSupportExit() { return false; }
  virtual void UmCustomEvent(const std::string& eventId, const std::string& eventData) {
    (void)eventId, (void)eventData;
  }
  virtual bool getNativeIntersFlag() { return false; }
  virtual void showNativeInters() {}
  virtual void switchAccount() {}
  virtual void setVibrator(int vibratorTime) { (void)vibratorTime; }
  virtual void UmRegisterEvent(const std::string& eventName) { (void)eventName; }
  // The desktop bridge takes the text before the first '_' as the version, so a version that
  // contains '_' would be cut short there.
  virtual void setGameArchive(const std::string& version, const std::string& data) { (void)version, (void)data; }
  virtual void getGameArchive(const std::string& version) { (void)version; }
  virtual void ClearGameArchive(const std::string& version) { (void)version; }
  virtual bool getHiddenVideoFlag() { return false; }
  virtual void ShowHiddenVideo() {}
  virtual void ShowFloatIcon(float posx, float posy) { (void)posx, (void)posy; }
  virtual void HideFloatIcon() {}
  virtual void ShowNativeLucency(float posx, float posy) { (void)posx, (void)posy; }
  virtual void HideNativeLucency() {}
  virtual void CentermutualPush(int valueType) { (void)valueType; }
  // Returns nothing itself; the verdict comes later through OnBlockedWordsResult.
  virtual void getBlockedWords(const std::string& words) { (void)words; }
  virtual int requestChannelValue() { return 0; }
  virtual bool isSingleGame() { return false; }
  virtual void submitExtraData(const NIMBUserExtraData& userExtraData) { (void)userExtraData; }
  virtual void ShowAchievementUI() {}
  virtual void SetAchievementProgress(const std::string& achievementId, float progress) {
    (void)achievementId, (void)progress;
  }

  // False (with the reason logged and OnPayResult(1, ...)) when a required member is empty.
  bool checkPayParams(const NIMBPayParams& payParams);
};

}  // namespace fennow::NimbSDK
