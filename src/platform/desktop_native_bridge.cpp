/*
 * Answers numbered SDK commands with canned results, so the game runs without a device.
 * ReciveMessageFromZandor picks the answer, and Reply wraps it as JSON and posts it to the
 * engine's dispatcher. NimbSDKCallback therefore receives it after the command has returned, not
 * inside the call. Archive commands go through a file that is read again for each command, so no
 * archive state lives in the object. The bridge in use sits in one shared slot, which is filled
 * with this class when it is found empty.
 */
#include "src/platform/desktop_native_bridge.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "src/platform/ad_params.h"
#include "src/platform/nimb_sdk_callback.h"
#include "src/platform/nimb_sdk_interface_android.h"

namespace fennow::NimbSDK {

namespace {
using Json = nlohmann::json;
using A = NimbSDKInterfaceAndroid;
// Compact output with UTF-8 left unescaped. The replace handler turns invalid UTF-8 into U+FFFD,
// where the default handler would throw on such text from the game.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }
// Applies to the data part of a set command, without the version. Exactly 262144 bytes is still
// stored.
constexpr std::size_t kMaxArchiveBytes = 256 * 1024;
// The archive file holds one string per archive version; anything deep or huge is damage.
constexpr engine::JsonLimits kArchiveLimits{16u * 1024u * 1024u, 4};
constexpr engine::JsonLimits kCommandLimits{64 * 1024, 8};

// The stored archives by version; a damaged file (named in the warning) reads as none.
std::map<std::string, std::string> ReadArchives(const std::string& path) {
  std::map<std::string, std::string> store;
  // A missing file is the normal state before the first save, so it gives an empty map and no
  // warning.
  if (!engine::Files::Exists(path)) return store;
  engine::JsonReader in(path);
  const engine::JsonValue root = in.ReadFile(path, kArchiveLimits) ? in.RootObject() : engine::JsonValue();
  root.ForEachMember([&](std::string_view version, const engine::JsonValue& v) {
    std::string data;
    // A member whose ReadString fails is left out, and the others still load.
    if (v.ReadString(&data)) store[std::string(version)] = std::move(data);
  });
  if (in.HasErrors())
    engine::Log::Warning("[DesktopNativeBridge] Archive file is damaged (" + in.Summary() +
                         "); keeping what could be read");
  return store;
}

// Replaces the whole file, so the map must already hold every version that should survive.
// Starting from Json::object() makes an empty map write {} instead of null.
bool WriteArchives(const std::string& path, const std::map<std::string, std::string>& store) {
  Json j = Json::object();
  for (const auto& [version, data] : store) j[version] = data;
  return engine::Files::WriteAtomic(path, Dump(j));
}
}  // namespace

// The function-local static is built on first use, so the slot works even when called during
// static initialization. It is returned by reference because readers and SetBridge must work on
// the same pointer.
std::shared_ptr<NativeBridge>& BridgeSlot() {
  static std::shared_ptr<NativeBridge> slot;
  return slot;
}
std::shared_ptr<NativeBridge> CurrentBridgeShared() {
  if (!BridgeSlot()) BridgeSlot() = std::make_shared<DesktopNativeBridge>();
  return BridgeSlot();
}
// The reference owns nothing: the temporary shared_ptr ends with this statement. Hold
// CurrentBridgeShared() instead where SetBridge may run during use.
NativeBridge& CurrentBridge() { return *CurrentBridgeShared(); }
void SetBridge(std::shared_ptr<NativeBridge> bridge) { BridgeSlot() = std::move(bridge); }

// When msg is itself JSON it becomes an escaped string in the outer object, so the receiver parses
// twice. Reply(9, "") sends {"msg":"","type":9}.
void DesktopNativeBridge::Reply(int type, const std::string& msg) {
  Json j;
  j["type"] = type;
  j["msg"] = msg;
  std::string data = Dump(j);
  engine::Engine* e = engine::Engine::TryGet();
  // Without a running engine there is no dispatcher to post to, and the reply is dropped silently.
  if (!e) return;
  // The text is captured by value because this function has returned by the time the task runs.
  // The receiver is looked up inside the task, so one destroyed in the meantime is skipped.
  e->dispatcher().Post([data] {
    if (NimbSDKCallback* r = NimbSDKCallback::Instance()) r->recieveMessageFromAndroid(data);
  });
}

// Numbers are sent as decimal text, which IntegerOf in the receiver accepts as well as JSON
// integers.
void DesktopNativeBridge::AdReply(int adType, int adStatus) {
  Json m;
  m["adCode"] = "desktop";
  m["adSource"] = "0";
  m["adType"] = std::to_string(adType);
  m["adStatus"] = std::to_string(adStatus);
  Reply(NimbSDKCallback::onAdResult, Dump(m));
}

std::string DesktopNativeBridge::ArchivePath() { return engine::Files::Join(engine::Files::DataDir(), kArchiveFile); }

// Compares bytes, is case-sensitive and ignores word boundaries: a list line "cat" also matches
// "concatenate".
bool DesktopNativeBridge::ContainsBlockedWord(const std::string& text, const std::string& wordList) {
  std::istringstream lines(wordList);
  std::string word;
  while (std::getline(lines, word)) {
    // getline removes only the '\n', so a list with Windows line ends would keep a '\r' on each
    // word and the words would not match.
    if (!word.empty() && word.back() == '\r') word.pop_back();
    // An empty word is found at position 0 of any text, so a blank line in the list would block
    // everything.
    if (word.empty() || word[0] == '#') continue;
    if (text.find(word) != std::string::npos) return true;
  }
  return false;
}

// Loads the stored archives, applies one command and answers with the same reply type for set, get
// and clear. For get and clear the whole text is the version.
void DesktopNativeBridge::ArchiveCommand(int command, const std::string& text) {
  std::map<std::string, std::string> store = ReadArchives(ArchivePath());
  Json answer;
  // Captures the map by reference, so it saves the contents as they are when write() is called,
  // after the change.
  auto write = [&] {
    if (!WriteArchives(ArchivePath(), store))
      engine::Log::Error("[DesktopNativeBridge] Could not write " + ArchivePath());
  };
  if (command == A::setGameArchive_) {
    // Splits at the first '_' only, so the data may contain more of them: "3_a_b" gives version
    // "3" and data "a_b". Without a '_' the whole text is the version and the data is empty.
    auto sep = text.find('_');
    std::string version = sep == std::string::npos ? text : text.substr(0, sep);
    std::string data = sep == std::string::npos ? "" : text.substr(sep + 1);
    // An archive already stored under this version stays as it was.
    if (data.size() > kMaxArchiveBytes) {
      engine::Log::Warning("[DesktopNativeBridge] Archive too large; not stored");
      answer["gameArchive"] = "";
    } else {
      store[version] = data;
      answer["gameArchive"] = data;
      write();
    }
  } else if (command == A::getGameArchive_) {
    // An unknown version answers "", the same as a version stored with empty data.
    auto it = store.find(text);
    answer["gameArchive"] = it != store.end() ? it->second : "";
  } else {
    // The command switch leaves only ClearGameArchive_ for this branch. Erasing an unknown version
    // changes nothing, yet the file is still rewritten.
    store.erase(text);
    answer["gameArchive"] = "";
    write();
  }
  Reply(NimbSDKCallback::getGameArchive, Dump(answer));
}

// Each Reply only posts, so where a case sends several, their order here is the order in which
// they are posted. Commands without a case are ignored.
void DesktopNativeBridge::ReciveMessageFromZandor(int command, const std::string& text) {
  engine::Log::Debug("[DesktopNativeBridge] command " + std::to_string(command));
  switch (command) {
    case A::Login_: Reply(NimbSDKCallback::LoginSuccess, "desktop-session-0000"); break;
    case A::onLogout: Reply(NimbSDKCallback::LogOut, ""); break;
    case A::switchAccount_: Reply(NimbSDKCallback::onSwitchAccount, ""); break;
    // Echoes the product id and hands the request's "extension" back as the order id. payResult is
    // "0" here, while checkPayParams reports a refused payment as 1.
    case A::Pay_: {
      engine::JsonReader in("pay request");
      const engine::JsonValue p = in.Parse(text, kCommandLimits) ? in.RootObject() : engine::JsonValue();
      Json r;
      r["payResult"] = "0";
      r["productId"] = std::string(p.Member("productId").GetString());
      r["orderId"] = std::string(p.Member("extension").GetString());
      Reply(NimbSDKCallback::PayResult, Dump(r));
      break;
    }
    case A::Gift_: {
      Json r;
      r["propNumber"] = 5;
      r["propType"] = "golds";
      // Only an empty code fails; any other text counts as redeemed. The prop fields are the same
      // either way, so the msg word is what tells them apart.
      r["msg"] = text.empty() ? "fail" : "success";
      Reply(NimbSDKCallback::onRedeemResult, Dump(r));
      break;
    }
    case A::ShowSplash_:
      AdReply(AdParams::AD_TYPE_SPLASH, AdParams::AD_SHOW);
      AdReply(AdParams::AD_TYPE_SPLASH, AdParams::AD_CLOSE);
      break;
    case A::ShowInterVideo:
      AdReply(AdParams::AD_TYPE_INTERSTITIAL, AdParams::AD_SHOW);
      AdReply(AdParams::AD_TYPE_INTERSTITIAL, AdParams::AD_CLOSE);
      // The receiver passes onResult to the interstitial and the rewarded-video slot alike,
      // whichever are set.
      Reply(NimbSDKCallback::onResult, "106");
      break;
    // The reward status goes out between show and close, and the plain onResult comes last, after
    // the ad's own statuses.
    case A::ShowRewardedVideo:
      AdReply(AdParams::AD_TYPE_VIDEO, AdParams::AD_SHOW);
      AdReply(AdParams::AD_TYPE_VIDEO, AdParams::AD_REWARD);
      AdReply(AdParams::AD_TYPE_VIDEO, AdParams::AD_CLOSE);
      Reply(NimbSDKCallback::onResult, "1");
      break;
    case A::showHiddenVideo: Reply(NimbSDKCallback::onResult, "1"); break;
    case A::BannerAD: AdReply(AdParams::AD_TYPE_BANNER, AdParams::AD_SHOW); break;
    case A::showBigNative_: AdReply(AdParams::AD_TYPE_NATIVE, AdParams::AD_SHOW); break;
    case A::ShowFloatIcon_: AdReply(AdParams::AD_TYPE_FLOAT_ICON, AdParams::AD_SHOW); break;
    case A::ShowNativeLucency_: AdReply(AdParams::AD_TYPE_NATIVE_LUCENCY, AdParams::AD_SHOW); break;
    case A::getGameObbRes_: Reply(NimbSDKCallback::onResourceResult, ""); break;
    case A::setGameArchive_:
    case A::getGameArchive_:
    case A::ClearGameArchive_: ArchiveCommand(command, text); break;
    case A::getBlockedWords_: {
      // The list is read on each command, so edits to it apply without a restart. If it can't be
      // read the answer is "false_false".
      auto list = engine::Files::ReadText(engine::Files::AssetPath(kWordListAsset));
      if (!list) {
        Reply(NimbSDKCallback::OnSelectResult, "false_false");
        break;
      }
      // The first word says that the list was read, the second that a blocked word was found: a
      // hit gives "true_true", a miss "true_false".
      Reply(NimbSDKCallback::OnSelectResult,
            std::string("true_") + (ContainsBlockedWord(text, *list) ? "true" : "false"));
      break;
    }
    default: break;  // hides, analytics, vibration, exit, store pages: nothing to answer
  }
}

// The method name is ignored, so each yes/no query gets true and each number query 0.
bool DesktopNativeBridge::CallBool(const std::string&) { return true; }
int DesktopNativeBridge::CallInt(const std::string&) { return 0; }

}  // namespace fennow::NimbSDK
