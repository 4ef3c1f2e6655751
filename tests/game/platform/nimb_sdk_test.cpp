// The publisher SDK facade: every command on the wire, every reply to its callback, bad replies
// dropped, the no-advertising back end, and the desktop stand-in.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "src/game.h"
#include "src/platform/desktop_native_bridge.h"
#include "src/platform/nimb_sdk_callback.h"
#include "src/platform/nimb_sdk_interface.h"
#include "src/platform/nimb_sdk_interface_android.h"
#include "src/platform/nimb_sdk_interface_no_ad.h"
#include "src/platform/nimb_sdk_manager.h"
#include "tests/engine/engine_fixture.h"
#include "tests/game/platform/scripted_bridge.h"

namespace {

using namespace fennow::NimbSDK;
using gametest::ScriptedBridge;

// Drives NimbSDKManager against a bridge that records instead of talking to a device. A call on
// the manager goes to the interface installed with SetInterface, and the Android one turns it into
// a command number and a text on the bridge. Replies travel the other way as JSON, played into the
// receiver, which hands them to the callbacks stored on the interface. Two tests install another
// back end in its place: one without advertising, one with the desktop bridge. The interface, the
// network override and the time scale outlive a single test, so set-up and tear-down put them into
// a known state.
class NimbSDKTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    fennow::RegisterGameTypes();
    bridge = std::make_shared<ScriptedBridge>();
    auto android = std::make_unique<NimbSDKInterfaceAndroid>(bridge);
    // Borrowed before ownership moves to the manager, to reach callbacks and calls that the tests
    // do not go through the manager for. Do not use it once a test has installed another
    // interface.
    sdk = android.get();
    NimbSDKManager::SetInterface(std::move(android));
    manager = NimbSDKManager::Instance();
    engine::Device::SetNetworkReachableOverride(true);
    engine::Time::SetTimeScale(1);
  }
  void TearDown() override {
    NimbSDKManager::SetInterface(nullptr);
    engine::Device::SetNetworkReachableOverride(std::nullopt);
    engine::Time::SetTimeScale(1);
    EngineTest::TearDown();
  }
  // With nothing sent yet the code is -1, which matches no command, so an expectation fails
  // cleanly instead of reading the back of an empty vector.
  std::pair<int, std::string> Last() const {
    return bridge->commands.empty() ? std::pair{-1, std::string()} : bridge->commands.back();
  }

  std::shared_ptr<ScriptedBridge> bridge;
  NimbSDKInterfaceAndroid* sdk = nullptr;
  NimbSDKManager* manager = nullptr;
};

TEST_F(NimbSDKTest, EveryCommandGoesOutWithItsCodeAndText) {
  // Pay and LogOut depend on this flag, as the end of the test shows, so it has to be set before
  // the table runs.
  manager->IsLogin = true;
  NIMBPayParams pay;
  pay.productId = "Coin1";
  pay.productName = "5金币";
  pay.productDesc = "获得5金币";
  pay.price = 5;
  pay.extension = "42";
  NIMBUserExtraData role;
  role.roleName = "芬诺";
  struct Case {
    const char* what;
    std::function<void()> call;
    int code;
    std::string text;
  };
  // Arguments are packed into the single text: the archive id and content become "7_abc", and
  // positions become JSON with 2 written as 2.0. An empty text to check for blocked words goes out
  // as "default". The three mutual push calls share code 37 and differ by their text alone.
  const std::vector<Case> cases = {
      {"logout", [&] { manager->LogOut(); }, 23, ""},
      {"pay", [&] { manager->Pay(pay); }, 2, ToJson(pay)},
      {"delivered", [&] { manager->SetPropDeliveredComplete("o-1"); }, 7, "o-1"},
      {"gift", [&] { manager->GetGift("ABC"); }, 6, "ABC"},
      {"banner", [&] { manager->ShowBanner("bottom"); }, 4, "bottom"},
      {"hide banner", [&] { manager->HidenBanner(); }, 14, ""},
      {"splash", [&] { manager->ShowSplash(); }, 11, ""},
      {"inters", [&] { manager->ShowInters(); }, 3, ""},
      {"reward", [&] { manager->ShowReward(); }, 5, ""},
      {"exit", [&] { manager->Exit(); }, 8, ""},
      {"obb", [&] { manager->getGameObbRes("2", nullptr); }, 12, "2"},
      {"forum", [&] { sdk->Openforum(); }, 13, ""},
      {"big native", [&] { manager->ShowBigNative(); }, 19, ""},
      {"hide big native", [&] { manager->HidenBigNative(); }, 16, ""},
      {"check big native", [&] { sdk->checkBigNative(); }, 17, ""},
      {"more games", [&] { manager->OpenMoreGame(); }, 18, ""},
      {"event, no data", [&] { manager->UmCustomeEvent("open"); }, 20, R"({"eventId":"open"})"},
      {"event, label", [&] { manager->UmCustomeEvents("open", "menu"); }, 20,
       R"({"eventId":"open","data":{"open":"menu"}})"},
      {"native inters", [&] { manager->ShowBigNativeInters(); }, 27, ""},
      {"switch account", [&] { manager->SwitchAccount(); }, 22, ""},
      {"vibrate", [&] { sdk->setVibrator(120); }, 28, "120"},
      {"register event", [&] { sdk->UmRegisterEvent("first"); }, 24, "first"},
      {"set archive", [&] { manager->SetGameArchive("7", "abc", nullptr); }, 25, "7_abc"},
      {"get archive", [&] { manager->GetGameArchive("7", nullptr); }, 26, "7"},
      {"clear archive", [&] { manager->ClearGameArchive("7", nullptr); }, 31, "7"},
      {"hidden video", [&] { manager->ShowHiddenVideo(); }, 32, ""},
      {"float icon", [&] { manager->ShowFloatIcon(1.5f, 2); }, 34, R"({"PosX":1.5,"PosY":2.0})"},
      {"hide float icon", [&] { manager->HidenFloatIcon(); }, 35, ""},
      {"mutual push", [&] { manager->SelectmutualPush(); }, 37, "2"},
      {"mutual push centre", [&] { manager->CentermutualPush(); }, 37, "1"},
      {"mutual push hidden", [&] { manager->HiddenMutualPush(); }, 37, "3"},
      {"blocked words", [&] { manager->GetBlockedWords("", nullptr); }, 30, "default"},
      {"role data", [&] { manager->submitExtraData(role); }, 39, ToJson(role)},
      {"native lucency", [&] { manager->ShowNativeLucency(0, 1); }, 42, R"({"PosX":0.0,"PosY":1.0})"},
      {"hide native lucency", [&] { manager->HideNativeLucency(); }, 43, ""},
  };
  for (const Case& c : cases) {
    c.call();
    // Last sees the newest command, so a call that sent nothing would show up here as the previous
    // row's code.
    EXPECT_EQ(Last(), (std::pair{c.code, c.text})) << c.what;
  }
  manager->IsLogin = false;
  manager->LogOut();  // logged out: nothing sent
  // 43 is left over from the final table row, which proves that LogOut added nothing.
  EXPECT_EQ(Last().first, 43);
  manager->Login();
  EXPECT_EQ(Last(), (std::pair{1, std::string()}));
  // Cleared because the login sent by Pay has the same code and text as the explicit one above;
  // without this the check would pass even if Pay sent nothing.
  bridge->commands.clear();
  manager->Pay(pay);  // logged out: a login instead of a payment
  EXPECT_EQ(Last(), (std::pair{1, std::string()}));
}

TEST_F(NimbSDKTest, QueriesCallTheNamedMethodsAndAThrowingBridgeAnswersEmpty) {
  bridge->answers["requestChannelValue"] = 7;
  EXPECT_EQ(manager->RequestChannelValue(), 7);
  EXPECT_TRUE(manager->IsVideoFlag());
  EXPECT_TRUE(manager->isSingleGame());
  // Compared before the bridge starts throwing, since it records a query's name first and throws
  // afterwards. The two flag queries have no entry in answers, so the bridge says true.
  EXPECT_EQ(bridge->queries, (std::vector<std::string>{"requestChannelValue", "getVideoFlag", "isSingleGame"}));
  bridge->throwOnCall = true;
  // When the bridge throws, a yes/no query comes back false and a number comes back 0; the
  // exception does not reach the caller.
  EXPECT_FALSE(manager->IsInterFlag());
  EXPECT_EQ(manager->RequestChannelValue(), 0);
  manager->Exit();  // logged, the game goes on
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "failed: bridge down"));
}

TEST_F(NimbSDKTest, RepliesReachTheCallbacksOfTheLatestRequest) {
  std::vector<std::string> heard;
  // Makes a callback that writes down its label. The label is captured by value because the
  // returned function outlives the parameter, while heard is shared by reference.
  auto note = [&](std::string s) { return [&heard, s] { heard.push_back(s); }; };
  AdCallbacks cb;
  cb.onAdShow = note("show");
  cb.OnAdReward = note("reward");
  manager->ShowReward(note("granted"), note("refused"), cb);
  EXPECT_EQ(engine::Time::TimeScale(), 0);  // the game stands still during the video
  // The msg of an advertisement reply is itself JSON inside a string, hence the escaped quotes.
  // Its numbers may come as text or as plain numbers: 503 here reaches onAdShow, and 509 on the
  // next line reaches OnAdReward.
  ScriptedBridge::Play(R"({"type":14,"msg":"{\"adType\":\"4\",\"adStatus\":\"503\"}"})");
  ScriptedBridge::Play(R"({"type":14,"msg":"{\"adType\":4,\"adStatus\":509}"})");
  ScriptedBridge::Play(R"({"type":14,"msg":"{\"adType\":\"4\",\"adStatus\":\"508\"}"})");  // hide: ignored
  // The type may be quoted as well. Code 1 under type 7 grants the reward, and by now the clock is
  // running again.
  ScriptedBridge::Play(R"({"type":"7","msg":"1"})");
  EXPECT_EQ(heard, (std::vector<std::string>{"show", "reward", "granted"}));
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_TRUE(log_.Contains("======ShowReward==========onAdShow======="));

  heard.clear();
  manager->ShowInters(note("closed"));
  ScriptedBridge::Play(R"({"type":7,"msg":"1"})");  // a reward code does not close an interstitial
  // Rewards and interstitials share reply type 7, so the code inside msg tells them apart: 106
  // runs the closing callback, 1 does not.
  ScriptedBridge::Play(R"({"type":7,"msg":"106"})");
  EXPECT_EQ(heard, (std::vector<std::string>{"closed"}));

  heard.clear();
  AdCallbacks icon;
  icon.onAdShow = note("icon");
  manager->ShowFloatIcon(0, 0, icon);
  // Status 503 ran onAdShow for the reward video above, so it is the kind, 6, that keeps this one
  // from the callback.
  ScriptedBridge::Play(R"({"type":14,"msg":"{\"adType\":\"6\",\"adStatus\":\"503\"}"})");  // not forwarded
  EXPECT_TRUE(heard.empty());

  std::string archive;
  manager->GetGameArchive("7", [&](const std::string& s) { archive = s; });
  ScriptedBridge::Play(R"({"type":12,"msg":"{\"gameArchive\":\"abc\"}"})");
  EXPECT_EQ(archive, "abc");

  std::pair<bool, bool> words{false, false};
  manager->GetBlockedWords("hi", [&](bool a, bool b) { words = {a, b}; });
  // The two answers are split at the underscore and read without regard to case, giving true and
  // false.
  ScriptedBridge::Play(R"({"type":13,"msg":"TRUE_false"})");
  EXPECT_EQ(words, (std::pair{true, false}));

  // Starts at -1 because 0 is a result the reply can carry; a callback that never ran would
  // otherwise look like one.
  std::tuple<int, std::string, std::string> paid{-1, "", ""};
  sdk->OnPayResult = [&](int c, const std::string& p, const std::string& o) { paid = {c, p, o}; };
  ScriptedBridge::Play(R"({"type":5,"msg":"{\"payResult\":\"0\",\"productId\":\"Coin1\",\"orderId\":\"9\"}"})");
  EXPECT_EQ(paid, (std::tuple{0, std::string("Coin1"), std::string("9")}));

  std::tuple<int, std::string, std::string> redeemed{-1, "", ""};
  sdk->OnRedeemResult = [&](int n, const std::string& t, const std::string& m) { redeemed = {n, t, m}; };
  ScriptedBridge::Play(R"({"type":6,"msg":"{\"propNumber\":5,\"propType\":\"golds\",\"msg\":\"success\"}"})");
  EXPECT_EQ(redeemed, (std::tuple{5, std::string("golds"), std::string("success")}));

  int logins = 0, logouts = 0;
  sdk->OnLoginSuccess = [&] { ++logins; };
  sdk->OnLoginOut = [&] { ++logouts; };
  // The msg of a login reply is the token. The log keeps its first two and last two characters
  // around four asterisks, so this one appears as to****OP.
  ScriptedBridge::Play(R"({"type":2,"msg":"tok-ABCDEFGHIJKLMNOP"})");
  EXPECT_TRUE(manager->IsLogin);
  ScriptedBridge::Play(R"({"type":9,"msg":""})");
  EXPECT_FALSE(manager->IsLogin);
  EXPECT_EQ(std::pair(logins, logouts), std::pair(1, 1));
  EXPECT_FALSE(log_.Contains("ABCDEFGHIJKLMNOP"));  // the token never reaches the log in the clear
  EXPECT_TRUE(log_.Contains("to****OP"));
}

TEST_F(NimbSDKTest, MalformedOrUnaskedRepliesAreDroppedWithoutACallback) {
  int calls = 0;
  // Takes arguments of any number and type, so one counter fits callbacks with different
  // signatures.
  auto count = [&](auto&&...) { ++calls; };
  sdk->OnBlockedWordsResult = count;
  sdk->OnPayResult = count;
  sdk->OnRedeemResult = count;
  sdk->OnSplashResult = count;
  sdk->OnLoginSuccess = [&] { ++calls; };
  // Each entry breaks one layer: the outer JSON, a type that is not a whole number, a msg that is
  // absent or not text, or the contents that its type calls for. The propNumber must be a real
  // number, so "5" in quotes is dropped, although payResult is accepted as text. In the last entry
  // msg alone has kMaxReplyBytes characters, so the wrapper around it pushes the reply over the
  // limit.
  const std::vector<std::string> bad = {
      "",
      "not json",
      "[1,2]",
      R"({"msg":"x"})",
      R"({"type":"seven","msg":"x"})",
      R"({"type":2.5,"msg":"x"})",
      R"({"type":2})",
      R"({"type":2,"msg":5})",
      R"({"type":13,"msg":"truefalse"})",
      R"({"type":13,"msg":"yes_no"})",
      R"({"type":5,"msg":"{\"payResult\":\"zero\",\"productId\":\"a\",\"orderId\":\"b\"}"})",
      R"({"type":5,"msg":"{}"})",
      R"({"type":6,"msg":"{\"propNumber\":\"5\",\"propType\":\"golds\",\"msg\":\"x\"}"})",
      R"({"type":14,"msg":"{\"adType\":\"one\",\"adStatus\":\"503\"}"})",
      R"({"type":14,"msg":"nope"})",
      R"({"type":99,"msg":"x"})",
      "{\"type\":2,\"msg\":\"" + std::string(NimbSDKCallback::kMaxReplyBytes, 'a') + "\"}",
  };
  for (const std::string& b : bad) ScriptedBridge::Play(b);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(manager->IsLogin);

  // A starting value that no reply contains, so a callback run with an empty string would be
  // noticed too.
  std::string archive = "untouched";
  manager->GetGameArchive("7", [&](const std::string& s) { archive = s; });
  ScriptedBridge::Play(R"({"type":12,"msg":"no archive here"})");
  EXPECT_EQ(archive, "untouched");

  sdk->OnResourceResult = nullptr;  // a reply for a request never made
  ScriptedBridge::Play(R"({"type":8,"msg":"x"})");
  EXPECT_TRUE(log_.Contains("No request is waiting for OnResourceResult"));
}

TEST_F(NimbSDKTest, PayChecksItsRecordBeforeSendingAndAnswersOnce) {
  // Without a login Pay would send a login command, and the check for an empty command list would
  // fail for the wrong reason.
  manager->IsLogin = true;
  std::vector<int> codes;
  sdk->OnPayResult = [&](int c, const std::string&, const std::string&) { codes.push_back(c); };
  NIMBPayParams p;
  p.productId = "Coin1";
  manager->Pay(p);  // no name
  sdk->Pay(nullptr);
  EXPECT_TRUE(bridge->commands.empty());
  // The record without a product name and the null record each get code 1 on the spot, with
  // nothing sent to the bridge.
  EXPECT_EQ(codes, (std::vector<int>{1, 1}));
  EXPECT_TRUE(log_.Contains("支付失败，产品名称为空"));
}

TEST_F(NimbSDKTest, NoAdBackEndGrantsRewardsAtOnceAndLogsInLocally) {
  NimbSDKManager::SetInterface(std::make_unique<NimbSDKInterfaceNoAd>());
  int granted = 0;
  // No Frame call follows: the reward is granted inside ShowReward, and the time scale is 1 when
  // it returns.
  manager->ShowReward([&] { ++granted; }, nullptr);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  manager->Login();
  EXPECT_TRUE(manager->IsLogin);
  EXPECT_TRUE(manager->IsVideoFlag());
  EXPECT_EQ(manager->RequestChannelValue(), 0);
  // Being offline withholds the reward even though no video would be played; the count stays at 1
  // and a message is logged.
  engine::Device::SetNetworkReachableOverride(false);
  manager->ShowReward([&] { ++granted; }, nullptr);
  EXPECT_EQ(granted, 1);
  EXPECT_TRUE(log_.Contains("请连接网络！"));
  EXPECT_TRUE(bridge->commands.empty());
}

TEST_F(NimbSDKTest, AdDispatcherRunsOnlyItsKindAndKnownStatuses) {
  std::vector<std::string> heard;
  AdCallbacks cb;
  cb.onLoad = [&] { heard.push_back("load"); };
  cb.OnAdClosed = [&] { heard.push_back("closed"); };
  auto d = NimbSDKManager::AdDispatcher("ShowSplash", 1, cb);
  // The dispatcher was made for kind 1. The pair 1, 500 runs onLoad and 1, 507 runs OnAdClosed,
  // while 2, 500 is another kind. The pairs with 510 and 1234 leave no trace in heard.
  for (auto [type, status] : {std::pair{1, 500}, {2, 500}, {1, 510}, {1, 507}, {1, 1234}}) {
    AdParams ad;
    ad.adType = type;
    ad.adStatus = status;
    d(ad);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"load", "closed"}));
}

TEST_F(NimbSDKTest, DesktopStandInAnswersOnTheNextFrameAndKeepsTheArchive) {
  // A writable array, not a pointer to a literal, because mkdtemp replaces the X characters in
  // place.
  char dir[] = "/tmp/fennow_sdk_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  engine::Files::SetDataDir(dir);
  NimbSDKManager::SetInterface(std::make_unique<NimbSDKInterfaceAndroid>(std::make_shared<DesktopNativeBridge>()));
  std::vector<std::string> got;
  // The content has an underscore of its own, and the command joins id and content with one,
  // giving "3_茶_book". Cutting anywhere but at the first underscore would damage the archive.
  manager->SetGameArchive("3", "茶_book", [&](const std::string& s) { got.push_back(s); });
  EXPECT_TRUE(got.empty());  // replies come with the next frame
  Frame();
  manager->GetGameArchive("3", [&](const std::string& s) { got.push_back(s); });
  Frame();
  // Saving answers with the stored text as well, so the same string is heard twice.
  EXPECT_EQ(got, (std::vector<std::string>{"茶_book", "茶_book"}));
  EXPECT_TRUE(engine::Files::Exists(std::string(dir) + "/" + DesktopNativeBridge::kArchiveFile));
  manager->Login();
  Frame();
  EXPECT_TRUE(manager->IsLogin);
  EXPECT_TRUE(DesktopNativeBridge::ContainsBlockedWord("你这个笨蛋", "# list\n笨蛋\n"));
  // The greeting stands on a line that starts with #, which is skipped as a remark, so it is not
  // blocked. In the line above, the listed word is found inside a longer sentence.
  EXPECT_FALSE(DesktopNativeBridge::ContainsBlockedWord("你好", "# 你好\n笨蛋\n"));
}

}  // namespace
