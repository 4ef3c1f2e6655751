/*
 * Maps the SDK interface onto the native bridge, mostly in one-line overrides. Actions go through
 * Send with a SendAndroid number and return nothing; questions go through QueryBool or QueryInt
 * and return at once. The bridge jo is shared by both paths and may be null, in which case actions
 * are logged as errors and dropped while questions answer false or 0. Arguments that are not text
 * are first turned into decimal or JSON text, since a command carries a single string.
 */
#pragma once
// The device back end: every operation is a numbered command with a text argument on the
// native bridge, or a named query; replies come back through the message receiver.

#include <memory>

#include "src/platform/native_bridge.h"
#include "src/platform/nimb_sdk_interface.h"

namespace fennow::NimbSDK {

class NimbSDKInterfaceAndroid : public NimbSDKInterface {
 public:
  // These values are what the bridge receives, so an existing one must not be renumbered. They are
  // written out because the sequence has gaps: 9, 10, 29, 33 and 36 are not used here. The
  // enumerators share the class scope with the methods, which is why Login_ cannot be called
  // Login.
  enum SendAndroid : int {
    InitSDK = 0,
    Login_ = 1,
    Pay_ = 2,
    ShowInterVideo = 3,
    BannerAD = 4,
    ShowRewardedVideo = 5,
    Gift_ = 6,
    payOK = 7,
    Exit_ = 8,
    ShowSplash_ = 11,
    getGameObbRes_ = 12,
    OpenMoment = 13,
    HideBanner_ = 14,
    getBigNativeFlag_ = 15,
    hideBigNative_ = 16,
    checkBigNative_ = 17,
    OpenMoreGame_ = 18,
    showBigNative_ = 19,
    UmCustomEvent_ = 20,
    UmCustomEvents = 21,
    switchAccount_ = 22,
    onLogout = 23,
    UmRegisterEvent_ = 24,
    setGameArchive_ = 25,
    getGameArchive_ = 26,
    showNativeInters_ = 27,
    setVibrator_ = 28,
    getBlockedWords_ = 30,
    ClearGameArchive_ = 31,
    showHiddenVideo = 32,
    ShowFloatIcon_ = 34,
    HideFloatIcon_ = 35,
    SelectmutualPush = 37,
    setUserProperty = 38,
    submitExtraData_ = 39,
    showProtocol = 40,
    showUserAgreement = 41,
    ShowNativeLucency_ = 42,
    HideNativeLucency_ = 43,
  };

  // The native side this back end talks to (the activity object of a device build).
  std::shared_ptr<NativeBridge> jo;

  // The bridge is fetched once, at construction; nothing in the class fetches it again, so the
  // moment of creation decides which bridge is used.
  NimbSDKInterfaceAndroid() : jo(CurrentBridgeShared()) {}
  explicit NimbSDKInterfaceAndroid(std::shared_ptr<NativeBridge> bridge) : jo(std::move(bridge)) {}

  void Login() override { Send(Login_, ""); }
  void Logout() override { Send(onLogout, ""); }
  void Pay(const NIMBPayParams* payParams) override;
  void SetPropDeliveredComplete(const std::string& orderId) override { Send(payOK, orderId); }
  void Gift(const std::string& msg) override { Send(Gift_, msg); }
  void ShowBanner(const std::string& msg) override { Send(BannerAD, msg); }
  void HideBanner() override { Send(HideBanner_, ""); }
  void ShowSplash() override { Send(ShowSplash_, ""); }
  void ShowInters() override { Send(ShowInterVideo, ""); }
  void ShowReward() override { Send(ShowRewardedVideo, ""); }
  void Exit() override { Send(Exit_, ""); }
  void getGameObbRes(const std::string& version) override { Send(getGameObbRes_, version); }
  void Openforum() override { Send(OpenMoment, ""); }
  // The name travels as plain text, so the compiler cannot catch a misspelling; if the call
  // throws, the answer is false.
  bool getBigNativeFlag() override { return QueryBool("getBigNativeFlag"); }
  bool getIntersFlag() override { return QueryBool("getIntersFlag"); }
  bool getVideoFlag() override { return QueryBool("getVideoFlag"); }
  void showBigNative() override { Send(showBigNative_, ""); }
  void hideBigNative() override { Send(hideBigNative_, ""); }
  void checkBigNative() override { Send(checkBigNative_, ""); }
  void OpenMoreGame() override { Send(OpenMoreGame_, ""); }
  bool isSupportExit() override { return QueryBool("isSupportExit"); }
  void UmCustomEvent(const std::string& eventId, const std::string& eventData) override;
  bool getNativeIntersFlag() override { return QueryBool("getNativeIntersFlag"); }
  void showNativeInters() override { Send(showNativeInters_, ""); }
  void switchAccount() override { Send(switchAccount_, ""); }
  // Sent as decimal text: 200 becomes "200".
  void setVibrator(int ms) override { Send(setVibrator_, std::to_string(ms)); }
  void UmRegisterEvent(const std::string& name) override { Send(UmRegisterEvent_, name); }
  // Both parts share the one text argument without escaping: version "1" with data "abc" is sent
  // as "1_abc". Keep underscores out of version, or the first one no longer marks where the data
  // starts.
  void setGameArchive(const std::string& version, const std::string& data) override {
    Send(setGameArchive_, version + "_" + data);
  }
  void getGameArchive(const std::string& version) override { Send(getGameArchive_, version); }
  void ClearGameArchive(const std::string& version) override { Send(ClearGameArchive_, version); }
  bool getHiddenVideoFlag() override { return QueryBool("getHiddenVideoFlag"); }
  void ShowHiddenVideo() override { Send(showHiddenVideo, ""); }
  void ShowFloatIcon(float x, float y) override { Send(ShowFloatIcon_, Position(x, y)); }
  void HideFloatIcon() override { Send(HideFloatIcon_, ""); }
  void ShowNativeLucency(float x, float y) override { Send(ShowNativeLucency_, Position(x, y)); }
  void HideNativeLucency() override { Send(HideNativeLucency_, ""); }
  // One command serves three manager calls, told apart only by this number: CentermutualPush sends
  // 1, SelectmutualPush 2 and HiddenMutualPush 3.
  void CentermutualPush(int valueType) override { Send(SelectmutualPush, std::to_string(valueType)); }
  void getBlockedWords(const std::string& words) override { Send(getBlockedWords_, words); }
  int requestChannelValue() override { return QueryInt("requestChannelValue"); }
  bool isSingleGame() override { return QueryBool("isSingleGame"); }
  void submitExtraData(const NIMBUserExtraData& d) override { Send(submitExtraData_, ToJson(d)); }

 private:
  // Reports failure only in the log; no result callback is run, so a caller waiting for a reply
  // gets none.
  void Send(int code, const std::string& text);
  bool QueryBool(const char* method);
  int QueryInt(const char* method);
  static std::string Position(float x, float y);
};

}  // namespace fennow::NimbSDK
