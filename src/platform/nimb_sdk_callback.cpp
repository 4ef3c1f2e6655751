/*
 * Turns reply text from the native side into calls on the SDK interface's callback slots.
 * recieveMessageFromAndroid checks the outer object and passes a type and a message to Dowork,
 * which parses the message again where it carries JSON. Arguments are checked in full before a
 * slot is called, so a handler does not see a half-read reply. Login and logout also update the
 * manager's IsLogin, before the handler runs.
 */
#include "src/platform/nimb_sdk_callback.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "src/platform/nimb_sdk_interface.h"
#include "src/platform/nimb_sdk_manager.h"

namespace fennow::NimbSDK {

namespace {

// Returns void so that a caller can log and leave in one statement, as in return Drop(...).
void Drop(const std::string& why) { engine::Log::Warning("[NimbSDKCallback] Reply dropped: " + why); }

// Replies are small flat objects; a deep or huge one is dropped before it is parsed further.
constexpr engine::JsonLimits kLimits{NimbSDKCallback::kMaxReplyBytes, 8};

// A whole number written as a JSON integer or as decimal text.
std::optional<int> IntegerOf(const engine::JsonValue& v) {
  if (v.IsInteger()) {
    const std::int64_t n = v.GetInt();
    // Checked before the cast, so 2147483648 yields nullopt instead of a wrapped number.
    if (v.GetNumber() < INT32_MIN || v.GetNumber() > INT32_MAX) return std::nullopt;
    return static_cast<int>(n);
  }
  if (!v.IsString()) return std::nullopt;
  const std::string_view s = v.GetString();
  int out = 0;
  // from_chars skips no spaces and takes no '+'. "12" gives 12; "12x" stops before the end, " 12"
  // and "" do not parse and an oversized number reports a range error, so all of these give
  // nullopt.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return out;
}

// The object a text holds; absent (the reason in the reader) otherwise.
engine::JsonValue ObjectOf(engine::JsonReader& in, const std::string& text) {
  return in.Parse(text, kLimits) ? in.RootObject() : engine::JsonValue();
}

// Tells a missing or non-text member (nullopt) from an empty text, which is returned as a present
// "". Numbers are not converted.
std::optional<std::string> StringMember(const engine::JsonValue& j, const char* name) {
  const engine::JsonValue v = j.Member(name);
  if (!v.IsString()) return std::nullopt;
  return std::string(v.GetString());
}

// Takes its own copy to lower-case in place: "TRUE" gives true, "1" gives nullopt. The unsigned
// char parameter matters because tolower is undefined for negative char values.
std::optional<bool> BoolWord(std::string w) {
  std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (w == "true") return true;
  if (w == "false") return false;
  return std::nullopt;
}

// The limit counts bytes: up to 200 are kept whole, and a longer text is cut there and marked,
// which keeps long messages from filling the log.
std::string Shortened(const std::string& s) {
  constexpr std::string_view kMore = "…";
  return s.size() <= 200 ? s : std::string(s, 0, 200).append(kMore);
}

// Tests the slot first because invoking an empty std::function throws; a reply nobody asked for
// becomes a warning instead.
template <typename Slot, typename... A>
void Call(const Slot& slot, const char* name, A&&... args) {
  if (!slot) {
    engine::Log::Warning(std::string("[NimbSDKCallback] No request is waiting for ") + name + "; reply dropped");
    return;
  }
  Slot copy = slot;  // the callback may replace its own slot while it runs
  copy(std::forward<A>(args)...);
}

}  // namespace

// "desktop-session-0000" becomes "de****00 (20 chars)". With eight characters or fewer, the two at
// each end would give away half or more of the text, so neither they nor the length are shown.
std::string MaskSecret(const std::string& text) {
  if (text.empty()) return "(empty)";
  if (text.size() <= 8) return "****";
  return text.substr(0, 2) + "****" + text.substr(text.size() - 2) + " (" + std::to_string(text.size()) + " chars)";
}

// Must run before replies arrive: until then Instance() is null and the desktop bridge discards
// what it posts. The object is marked to survive world loads, so replies still have a receiver
// afterwards.
NimbSDKCallback* NimbSDKCallback::InitCallback() {
  if (instance) return instance;
  engine::GameObject* go = engine::GameObject::Create("NimbReceive");
  engine::DontDestroyOnLoad(go);
  instance = go->AddComponent<NimbSDKCallback>();
  return instance;
}

void NimbSDKCallback::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void NimbSDKCallback::recieveMessageFromAndroid(const std::string& data) {
  // Tested before parsing, so an oversized text costs no parser work.
  if (data.size() > kMaxReplyBytes)
    return Drop("SDK reply: larger than " + engine::JsonReader::SizeText(kMaxReplyBytes) + " (" +
                std::to_string(data.size()) + " bytes)");
  engine::JsonReader in("SDK reply");
  const engine::JsonValue j = ObjectOf(in, data);
  if (!j.IsPresent()) return Drop(in.Summary());
  const engine::JsonValue type = j.Member("type");
  if (!type.IsPresent()) return Drop(type.Describe("missing"));
  // The type may come as 7 or "7"; both reach Dowork as the integer 7.
  std::optional<int> t = IntegerOf(type);
  if (!t) return Drop(type.Describe("not a whole number"));
  std::optional<std::string> msg = StringMember(j, "msg");
  if (!msg) return Drop(j.Member("msg").Describe("not a text (type " + std::to_string(*t) + ")"));
  Dowork(*t, *msg);
}

// Works on the interface the manager returns at this moment, so handlers must be set on that same
// one. It can also be called directly, which skips the outer checks but not those on the message.
void NimbSDKCallback::Dowork(int type, const std::string& msg) {
  NimbSDKInterface& sdk = NimbSDKManager::_nimbSDKInterface();
  switch (type) {
    case InitSDKSuccessful:
      engine::Log::Info("[NimbSDKCallback] SDK初始化成功");
      Call(sdk.OnInitSDKSuccessful, "OnInitSDKSuccessful");
      break;
    case InitSDKFail:
      engine::Log::Info("[NimbSDKCallback] SDK初始化失败");
      Call(sdk.OnInitSDKFail, "OnInitSDKFail");
      break;
    case LoginSuccess:
      // The login reply may carry the account token: only its masked form is logged.
      engine::Log::Info("[NimbSDKCallback] 登录成功 " + MaskSecret(msg));
      // Set before the handler is called, so code in OnLoginSuccess already sees the player as
      // logged in.
      NimbSDKManager::Instance()->IsLogin = true;
      Call(sdk.OnLoginSuccess, "OnLoginSuccess");
      break;
    case LoginFail:
      engine::Log::Info("[NimbSDKCallback] 登录失败 " + MaskSecret(msg));
      Call(sdk.OnLoginFail, "OnLoginFail");
      break;
    case Exit: break;
    case PayResult: {
      engine::JsonReader in("pay result");
      const engine::JsonValue m = ObjectOf(in, msg);
      if (!m.IsPresent()) return Drop(in.Summary());
      std::optional<int> c = IntegerOf(m.Member("payResult"));
      auto product = StringMember(m, "productId");
      auto order = StringMember(m, "orderId");
      // The three members are all required: {"payResult":"0","productId":"p1","orderId":"o1"}
      // calls OnPayResult(0, "p1", "o1"), and leaving out orderId drops the reply.
      if (!c || !product || !order) return Drop("pay result lacks payResult, productId or orderId");
      Call(sdk.OnPayResult, "OnPayResult", *c, *product, *order);
      break;
    }
    case onRedeemResult: {
      engine::JsonReader in("redeem result");
      const engine::JsonValue m = ObjectOf(in, msg);
      if (!m.IsPresent()) return Drop(in.Summary());
      const engine::JsonValue number = m.Member("propNumber");
      auto propType = StringMember(m, "propType");
      auto text = StringMember(m, "msg");
      // Stricter than the other numbers: IsNumber refuses "5" written as text, which IntegerOf
      // alone would accept.
      if (!number.IsNumber() || !IntegerOf(number) || !propType || !text)
        return Drop("redeem result lacks propNumber, propType or msg");
      Call(sdk.OnRedeemResult, "OnRedeemResult", *IntegerOf(number), *propType, *text);
      break;
    }
    case onResult:
      // Rewarded videos and interstitial closes share this reply; each waiting request hears it.
      if (!sdk.OnRewardVideo && !sdk.OnIntersClose) {
        engine::Log::Warning(
            "[NimbSDKCallback] No request is waiting for a video or interstitial result; reply dropped");
        break;
      }
      // Each slot is copied before it is called, so a handler may clear or replace its own.
      // OnIntersClose is read only after the reward handler has run, so a change made there
      // already counts.
      if (auto reward = sdk.OnRewardVideo) reward(msg);
      engine::Log::Info("[NimbSDKCallback] 插屏关闭的回调：" + Shortened(msg));
      if (auto close = sdk.OnIntersClose) close(msg);
      break;
    case onResourceResult: Call(sdk.OnResourceResult, "OnResourceResult", msg); break;
    case LogOut:
      NimbSDKManager::Instance()->IsLogin = false;
      Call(sdk.OnLoginOut, "OnLoginOut");
      break;
    case onSwitchAccount: Call(sdk.OnSwitchAccount, "OnSwitchAccount"); break;
    case getGameArchive:
      engine::Log::Info("[NimbSDKCallback] msg::::::::::存档" + Shortened(msg));
      Call(sdk.OnGameArchiveResult, "OnGameArchiveResult", msg);
      break;
    case OnSelectResult: {
      // Splits at the first '_': "true_false" gives (true, false). In "true_false_x" the second
      // part is "false_x", which is no true/false word, so the reply is dropped.
      auto sep = msg.find('_');
      if (sep == std::string::npos) return Drop("blocked-word result without '_'");
      auto first = BoolWord(msg.substr(0, sep));
      auto second = BoolWord(msg.substr(sep + 1));
      if (!first || !second) return Drop("blocked-word result is not two true/false words");
      Call(sdk.OnBlockedWordsResult, "OnBlockedWordsResult", *first, *second);
      break;
    }
    case onAdResult: {
      engine::Log::Info("[NimbSDKCallback] NimbSDK==========广告回调==========msg:" + Shortened(msg));
      engine::JsonReader in("ad result");
      const engine::JsonValue m = ObjectOf(in, msg);
      if (!m.IsPresent()) return Drop(in.Summary());
      AdParams ad;
      // Fixed for each ad result, including those from the desktop bridge.
      ad.platform = "android";
      if (auto v = StringMember(m, "adCode")) ad.adCode = *v;
      if (auto v = StringMember(m, "error")) ad.msg = *v;
      // Pairs each member name with the field it fills. An absent member keeps the AdParams
      // default, but one that is present and not a whole number drops the entire result before a
      // handler sees it.
      for (auto [name, field] : {std::pair{"adSource", &ad.adSource}, std::pair{"adType", &ad.adType},
                                 std::pair{"adStatus", &ad.adStatus}}) {
        const engine::JsonValue it = m.Member(name);
        if (!it.IsPresent()) continue;
        auto n = IntegerOf(it);
        if (!n) return Drop(std::string("ad result member ") + name + " is not a whole number");
        *field = *n;
      }
      // Runs after all fields are filled, since the handler receives the complete record whatever
      // its status.
      switch (ad.adType) {
        case AdParams::AD_TYPE_SPLASH: Call(sdk.OnSplashResult, "OnSplashResult", ad); break;
        case AdParams::AD_TYPE_BANNER: Call(sdk.OnBannerResult, "OnBannerResult", ad); break;
        case AdParams::AD_TYPE_INTERSTITIAL: Call(sdk.OnIntersResult, "OnIntersResult", ad); break;
        case AdParams::AD_TYPE_VIDEO: Call(sdk.OnVideoResult, "OnVideoResult", ad); break;
        case AdParams::AD_TYPE_NATIVE: Call(sdk.OnNativeResult, "OnNativeResult", ad); break;
        default: break;  // float icon, native lucency and unknown kinds are not forwarded
      }
      break;
    }
    // Also catches 11, which has no enumerator between onSwitchAccount and getGameArchive.
    default: engine::Log::Warning("[NimbSDKCallback] Unknown reply type " + std::to_string(type) + "; dropped"); break;
  }
}

}  // namespace fennow::NimbSDK
