/*
 * Forwards game requests to a single back end and returns its replies through the std::function
 * members set on it. A request with callbacks stores its handler first and then asks, because a
 * back end may answer inside the call. There is one handler per kind of reply, not a queue, so a
 * newer request replaces the older one's callbacks. Handlers outlive the call that set them, so
 * whatever the caller's functions capture must live until they are replaced. IsLogin gates the
 * account and payment calls, and availability flags gate several of the advertisements.
 */
#include "src/platform/nimb_sdk_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "src/core/game_setting.h"
#include "src/platform/nimb_sdk_callback.h"
#include "src/platform/nimb_sdk_interface.h"
#include "src/platform/nimb_sdk_interface_android.h"
#include "src/platform/nimb_sdk_interface_no_ad.h"
#include "src/platform/toast_mgr.h"

namespace fennow::NimbSDK {

namespace {
// The slot is a function-local static rather than a member, so the back end and its handlers
// survive the destruction of the manager component. Null means "not chosen yet".
std::unique_ptr<NimbSDKInterface>& InterfaceSlot() {
  static std::unique_ptr<NimbSDKInterface> slot;
  return slot;
}

// Null when there is no world or no setting object; callers then take the ordinary channel.
GameManagement::GameSetting* FindGameSetting() {
  engine::World* w = engine::World::TryGet();
  return w ? w->FindObjectOfType<GameManagement::GameSetting>(true) : nullptr;
}
}  // namespace

NimbSDKManager* NimbSDKManager::Instance() {
  if (instance) return instance;
  engine::GameObject* go = engine::GameObject::Create("NimbSDKManager");
  engine::DontDestroyOnLoad(go);
  instance = go->AddComponent<NimbSDKManager>();
  // instance is already set here, so a call to Instance() during this setup returns the same
  // manager instead of creating another.
  NimbSDKCallback::InitCallback();
  return instance;
}

void NimbSDKManager::OnDestroy() {
  // Only the registered manager clears the pointer; destroying a stray second one leaves it alone.
  // The next Instance() call builds a new manager, whose IsLogin starts at false.
  if (instance == this) instance = nullptr;
}

// The choice is kept once made. If no GameSetting can be found at the first call, the device back
// end is chosen and stays, so the setting must be loaded before anything asks for the SDK.
NimbSDKInterface& NimbSDKManager::_nimbSDKInterface() {
  auto& slot = InterfaceSlot();
  if (!slot) {
    GameManagement::GameSetting* setting = FindGameSetting();
    if (setting && setting->IsNoAd()) slot = std::make_unique<NimbSDKInterfaceNoAd>();
    else slot = std::make_unique<NimbSDKInterfaceAndroid>();
  }
  return *slot;
}

// Destroys the previous back end together with the handlers stored on it; a reference obtained
// earlier from _nimbSDKInterface() must not be used afterwards.
void NimbSDKManager::SetInterface(std::unique_ptr<NimbSDKInterface> sdk) { InterfaceSlot() = std::move(sdk); }

bool NimbSDKManager::IsHuaweiTest() {
  GameManagement::GameSetting* setting = FindGameSetting();
  return setting && setting->IsHuaweiTest();
}

// Builds the handler that picks one of the nine callbacks by status. Advertisements of another
// type are ignored, and op serves only as the log label. With adType AD_TYPE_BANNER, a banner's
// AD_CLICK runs onAdClicked and logs that name, while a splash's AD_CLICK does nothing.
std::function<void(const AdParams&)> NimbSDKManager::AdDispatcher(std::string op, int adType, AdCallbacks cb) {
  return [op = std::move(op), adType, cb = std::move(cb)](const AdParams& ad) {
    if (ad.adType != adType) return;
    const std::function<void()>* fn = nullptr;
    const char* name = nullptr;
    switch (ad.adStatus) {
      case AdParams::AD_LOAD: fn = &cb.onLoad, name = "onLoad"; break;
      case AdParams::AD_LOAD_S: fn = &cb.onLoadSucess, name = "onLoadSucess"; break;
      case AdParams::AD_LOAD_F: fn = &cb.onLoadFailed, name = "onLoadFailed"; break;
      case AdParams::AD_SHOW: fn = &cb.onAdShow, name = "onAdShow"; break;
      case AdParams::AD_SHOW_S: fn = &cb.onAdShowSuccess, name = "onAdShowSuccess"; break;
      case AdParams::AD_SHOW_F: fn = &cb.onAdShowFailed, name = "onAdShowFailed"; break;
      case AdParams::AD_CLICK: fn = &cb.onAdClicked, name = "onAdClicked"; break;
      case AdParams::AD_CLOSE: fn = &cb.OnAdClosed, name = "OnAdClosed"; break;
      case AdParams::AD_REWARD: fn = &cb.OnAdReward, name = "OnAdReward"; break;
      default: return;  // hide, skip and unknown statuses
    }
    // fn points into the captured callbacks and is never null here, but the function it points to
    // may be empty. The status is logged either way, after the callback, so the closure has to
    // stay alive through that call.
    if (*fn) (*fn)();
    engine::Log::Info("======" + op + "==========" + name + "=======");
  };
}

void NimbSDKManager::Login() {
  if (IsLogin) {
    engine::Log::Info("[NimbSDKManager] 玩家已经登录");
    return;
  }
  // IsLogin is not set here: the back end without advertising sets it inside its own Login, before
  // this call returns.
  _nimbSDKInterface().Login();
}

void NimbSDKManager::LogOut() {
  if (IsLogin) _nimbSDKInterface().Logout();
}

void NimbSDKManager::SwitchAccount() {
  if (IsLogin) _nimbSDKInterface().switchAccount();
  else engine::Log::Info("[NimbSDKManager] 玩家未登录，请直接登录账号，无需切换账号");
}

void NimbSDKManager::Pay(const NIMBPayParams& payParams) {
  // Without a login the payment is not kept: only the login is started, and the caller has to call
  // Pay again afterwards.
  if (IsLogin) _nimbSDKInterface().Pay(&payParams);
  else _nimbSDKInterface().Login();
}

void NimbSDKManager::SetPropDeliveredComplete(const std::string& orderId) {
  _nimbSDKInterface().SetPropDeliveredComplete(orderId);
}
void NimbSDKManager::GetGift(const std::string& code) { _nimbSDKInterface().Gift(code); }
bool NimbSDKManager::isSingleGame() { return _nimbSDKInterface().isSingleGame(); }
int NimbSDKManager::RequestChannelValue() { return _nimbSDKInterface().requestChannelValue(); }
void NimbSDKManager::OpenMoreGame() { _nimbSDKInterface().OpenMoreGame(); }
void NimbSDKManager::Exit() { _nimbSDKInterface().Exit(); }
void NimbSDKManager::submitExtraData(const NIMBUserExtraData& data) { _nimbSDKInterface().submitExtraData(data); }
void NimbSDKManager::ShowAchievementUI() { _nimbSDKInterface().ShowAchievementUI(); }
void NimbSDKManager::SetAchievementProgress(const std::string& id, float progress) {
  _nimbSDKInterface().SetAchievementProgress(id, progress);
}
void NimbSDKManager::HidenBanner() { _nimbSDKInterface().HideBanner(); }
void NimbSDKManager::HidenBigNative() { _nimbSDKInterface().hideBigNative(); }
void NimbSDKManager::HidenFloatIcon() { _nimbSDKInterface().HideFloatIcon(); }
void NimbSDKManager::HideNativeLucency() { _nimbSDKInterface().HideNativeLucency(); }
bool NimbSDKManager::IsVideoFlag() { return _nimbSDKInterface().getVideoFlag(); }
bool NimbSDKManager::IsInterFlag() { return _nimbSDKInterface().getIntersFlag(); }
bool NimbSDKManager::IsBigNativeFlag() { return _nimbSDKInterface().getBigNativeFlag(); }
bool NimbSDKManager::IsNativeIntersFlag() { return _nimbSDKInterface().getNativeIntersFlag(); }

void NimbSDKManager::ShowSplash(AdCallbacks cb) {
  NimbSDKInterface& sdk = _nimbSDKInterface();
  sdk.OnSplashResult = AdDispatcher("ShowSplash", AdParams::AD_TYPE_SPLASH, std::move(cb));
  sdk.ShowSplash();
}

void NimbSDKManager::ShowBanner(const std::string& msg, std::function<void()> onAdClicked,
                                std::function<void()> OnAdClosed) {
  NimbSDKInterface& sdk = _nimbSDKInterface();
  AdCallbacks cb;
  cb.onAdClicked = std::move(onAdClicked);
  cb.OnAdClosed = std::move(OnAdClosed);
  sdk.OnBannerResult = AdDispatcher("ShowBanner", AdParams::AD_TYPE_BANNER, std::move(cb));
  // On this channel the handler is installed but no banner is requested, and whatever is already
  // on screen stays.
  if (IsHuaweiTest()) return;
  // Banner and big native advertisement replace each other; ShowBigNative hides the same two
  // before it shows its own.
  HidenBanner();
  HidenBigNative();
  sdk.ShowBanner(msg);
}

void NimbSDKManager::ShowInters(std::function<void()> closesuccess, AdCallbacks cb) {
  NimbSDKInterface& sdk = _nimbSDKInterface();
  sdk.OnIntersResult = AdDispatcher("ShowInters", AdParams::AD_TYPE_INTERSTITIAL, std::move(cb));
  sdk.OnIntersClose = [closesuccess = std::move(closesuccess)](const std::string& code) {
    // Just the code "106" runs closesuccess; other codes are ignored, and the handler stays
    // installed.
    if (code == "106" && closesuccess) closesuccess();
  };
  ShowInters();
}

// Sets no handlers, so those of an earlier call still apply. When the flag is false nothing is
// requested and closesuccess is not run, so game flow must not depend on it alone.
void NimbSDKManager::ShowInters() {
  if (_nimbSDKInterface().getIntersFlag()) _nimbSDKInterface().ShowInters();
}

void NimbSDKManager::ShowBigNative(AdCallbacks cb) {
  NimbSDKInterface& sdk = _nimbSDKInterface();
  sdk.OnNativeResult = AdDispatcher("ShowBigNative", AdParams::AD_TYPE_NATIVE, std::move(cb));
  // The flag is checked before anything is hidden, so a banner stays up when there is no native
  // advertisement to take its place.
  if (!IsHuaweiTest() && sdk.getBigNativeFlag()) {
    HidenBigNative();
    HidenBanner();
    sdk.showBigNative();
  }
}

void NimbSDKManager::ShowBigNativeInters() {
  if (_nimbSDKInterface().getNativeIntersFlag()) _nimbSDKInterface().showNativeInters();
}

void NimbSDKManager::ShowReward(std::function<void()> success, std::function<void()> fail, AdCallbacks cb) {
  NimbSDKInterface& sdk = _nimbSDKInterface();
  sdk.OnVideoResult = AdDispatcher("ShowReward", AdParams::AD_TYPE_VIDEO, std::move(cb));
  // Codes "1" and "0" are final answers; any other code restores the time scale but leaves the
  // handler in place for a later one.
  sdk.OnRewardVideo = [success = std::move(success), fail = std::move(fail)](const std::string& code) {
    // Undoes the stop made in ShowReward(), before success or fail runs, so those callbacks may
    // set a time scale of their own.
    engine::Time::SetTimeScale(1);
    // One answer per video: a repeated grant for the same request is not a second reward.
    if (code == "1" || code == "0") _nimbSDKInterface().OnRewardVideo = nullptr;
    // The slot was cleared first so that a new request made inside success or fail keeps its own
    // handler. Clearing destroys the stored function, so whoever invokes OnRewardVideo must call a
    // copy; success and fail live in that copy.
    if (code == "1" && success) success();
    else if (code == "0" && fail) fail();
  };
  ShowReward();
}

// Both early returns come before the time scale is touched, so the game keeps running. The player
// sees a toast, but neither success nor fail is called.
void NimbSDKManager::ShowReward() {
  if (!engine::Device::NetworkReachable()) {
    ToastMgr::Notify("请连接网络！");
    return;
  }
  NimbSDKInterface& sdk = _nimbSDKInterface();
  if (!sdk.getVideoFlag()) {
    ToastMgr::Notify("暂时没有广告！");
    return;
  }
  // Must precede the request: a back end that answers inside ShowReward() sets the scale back to 1
  // there, and stopping afterwards would leave the game frozen.
  engine::Time::SetTimeScale(0);  // the game stands still while the video plays
  sdk.ShowReward();
}

void NimbSDKManager::ShowHidenVideo(std::function<void()> success, std::function<void()> fail) {
  // Uses the same slot as ShowReward, so the later of the two requests gets the answer. The time
  // scale is not restored because this path never stops it.
  _nimbSDKInterface().OnRewardVideo = [success = std::move(success), fail = std::move(fail)](const std::string& code) {
    if (code == "1" || code == "0") _nimbSDKInterface().OnRewardVideo = nullptr;
    if (code == "1" && success) success();
    else if (code == "0" && fail) fail();
  };
  ShowHiddenVideo();
}

void NimbSDKManager::ShowHiddenVideo() {
  // Unlike ShowReward(), gives the player no message when offline or without a video.
  if (engine::Device::NetworkReachable() && _nimbSDKInterface().getHiddenVideoFlag())
    _nimbSDKInterface().ShowHiddenVideo();
}

void NimbSDKManager::ShowFloatIcon(float x, float y, AdCallbacks cb) {
  NimbSDKInterface& sdk = _nimbSDKInterface();
  sdk.OnFloatIconResult = AdDispatcher("ShowFloatIcon", AdParams::AD_TYPE_FLOAT_ICON, std::move(cb));
  sdk.ShowFloatIcon(x, y);
}

void NimbSDKManager::ShowNativeLucency(float x, float y, AdCallbacks cb) {
  NimbSDKInterface& sdk = _nimbSDKInterface();
  sdk.OnNativeLucencyResult = AdDispatcher("ShowNativeLucency", AdParams::AD_TYPE_NATIVE_LUCENCY, std::move(cb));
  sdk.ShowNativeLucency(x, y);
}

// With empty data the device back end leaves out the "data" field altogether.
void NimbSDKManager::UmCustomeEvent(const std::string& eventId) { _nimbSDKInterface().UmCustomEvent(eventId, ""); }

void NimbSDKManager::UmCustomeEvents(const std::string& eventId, const std::string& label) {
  nlohmann::json j;
  // The event id doubles as the key: event "buy" with label "gold" gives {"buy":"gold"}, which the
  // device back end parses again and nests under "data".
  j[eventId] = label;
  _nimbSDKInterface().UmCustomEvent(eventId, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void NimbSDKManager::UmCustomeEventDictionary(const std::string& eventId,
                                              const std::map<std::string, std::string>& eventData) {
  // Starts as an object so that an empty map is sent as {}; a default json value would be dumped
  // as null.
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [k, v] : eventData) j[k] = v;
  _nimbSDKInterface().UmCustomEvent(eventId, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void NimbSDKManager::getGameObbRes(const std::string& ver, std::function<void(const std::string&)> callback) {
  _nimbSDKInterface().OnResourceResult = [callback = std::move(callback)](const std::string& msg) {
    if (callback) callback(msg);
  };
  _nimbSDKInterface().getGameObbRes(ver);
}

// Set, get and clear share this one reply slot, so a second request made before the first reply
// takes over that reply.
void NimbSDKManager::InstallArchive(std::function<void(const std::string&)> callback) {
  _nimbSDKInterface().OnGameArchiveResult = [callback = std::move(callback)](const std::string& msg) {
    // Capped like every reply before anything else looks at it.
    engine::JsonReader in("archive reply");
    const engine::JsonValue archive = in.Parse(msg, engine::JsonLimits{NimbSDKCallback::kMaxReplyBytes, 8})
                                          ? in.RootObject().Member("gameArchive")
                                          : engine::JsonValue();
    if (!archive.IsPresent()) {
      engine::Log::Warning("[NimbSDKManager] Archive reply without \"gameArchive\"" +
                           (in.HasErrors() ? " (" + in.Summary() + ")" : std::string()) + "; dropped");
      // The callback is not run for a dropped reply, and the handler stays installed for the next
      // one.
      return;
    }
    // A string is the archive itself; anything else is passed on as the JSON text it was.
    std::string text = archive.IsString() ? std::string(archive.GetString())
                                          : nlohmann::json::parse(msg, nullptr, false)["gameArchive"].dump();
    // {"gameArchive":"abc"} delivers abc. An object is serialized again, without spaces and with
    // sorted keys: {"b": 2, "a": 1} arrives as {"a":1,"b":2}.
    if (callback) callback(text);
  };
}

void NimbSDKManager::SetGameArchive(const std::string& id, const std::string& data,
                                    std::function<void(const std::string&)> callback) {
  InstallArchive(std::move(callback));
  _nimbSDKInterface().setGameArchive(id, data);
}
void NimbSDKManager::GetGameArchive(const std::string& id, std::function<void(const std::string&)> callback) {
  InstallArchive(std::move(callback));
  _nimbSDKInterface().getGameArchive(id);
}
void NimbSDKManager::ClearGameArchive(const std::string& id, std::function<void(const std::string&)> callback) {
  InstallArchive(std::move(callback));
  _nimbSDKInterface().ClearGameArchive(id);
}

void NimbSDKManager::GetBlockedWords(const std::string& str, std::function<void(bool, bool)> callback) {
  _nimbSDKInterface().OnBlockedWordsResult = [callback = std::move(callback)](bool ok, bool contains) {
    if (callback) callback(ok, contains);
  };
  // Empty input is replaced by the word "default", so the back end never receives an empty text
  // from here.
  _nimbSDKInterface().getBlockedWords(str.empty() ? "default" : str);
}

void NimbSDKManager::SelectmutualPush() { _nimbSDKInterface().CentermutualPush(2); }
void NimbSDKManager::CentermutualPush() { _nimbSDKInterface().CentermutualPush(1); }
void NimbSDKManager::HiddenMutualPush() { _nimbSDKInterface().CentermutualPush(3); }

void NimbSDKManager::Update() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  if (!input) return;
  constexpr engine::KeyCode kHome = 74 | engine::keys::kScancodeBit;
  // One condition for both keys, so pressing them together asks for a single exit per update.
  if (input->keyboard().Down(engine::keys::kEscape) || input->keyboard().Down(kHome)) Exit();
}

}  // namespace fennow::NimbSDK
