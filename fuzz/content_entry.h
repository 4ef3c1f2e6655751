#pragma once
// The content loaders as the fuzzers drive them: scene and prefab files, materials, sprite meta
// files, the tea book's texts, the map's location names and the device SDK's replies. Each takes
// arbitrary bytes through the loader's public entry point and must never crash, hang or leak.
// The fuzz targets and the corpus test of the normal test run share these.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_loader.h"
#include "fuzz/loader_entry.h"
#include "src/game.h"
#include "src/platform/native_bridge.h"
#include "src/platform/nimb_sdk_callback.h"
#include "src/platform/nimb_sdk_interface_android.h"
#include "src/platform/nimb_sdk_manager.h"
#include "src/teabook/tea_book_entry.h"
#include "src/world/map/map_location_name_sprites.h"

namespace fennow::fuzz {

// The engine the feeds that need one use: the running one (tests), or one of the fuzzer's own.
inline engine::Engine& FeedEngine() {
  if (engine::Engine* running = engine::Engine::TryGet()) return *running;
  // Made once and never torn down: the engine's tables are statics of their own, gone before a
  // static engine would be at exit.
  static engine::Engine* own = [] {
    engine::EngineConfig config;
    config.headless = true;
    config.fixedFrameTime = 1.0f / 60.0f;
    auto* e = new engine::Engine(config);
    RegisterGameTypes();
    return e;
  }();
  return *own;
}

// A scene file, and the same bytes as the one object of a scene (the shape of a prefab file):
// parsed, then every component built and every reference linked.
inline Outcome FeedScene(std::string_view text) {
  FeedEngine();
  engine::LogCapture quiet;
  bool accepted = false;
  auto prepare = [&](std::string_view body) {
    std::string error;
    auto file = engine::SceneFile::Parse(body, "assets/scenes/Fuzz.json", &error);
    if (!file) return;
    std::vector<std::string> errors;
    accepted = engine::Blueprint::PrepareScene(*file, errors) != nullptr || accepted;
  };
  prepare(text);
  prepare("{\"objects\": [" + std::string(text) + "]}");
  return accepted ? Outcome::Accepted : Outcome::Rejected;
}

// Whether the loader warned or erred about what it read.
inline bool Complained(const engine::LogCapture& log) {
  for (const engine::LogEntry& e : log.Entries())
    if (e.level >= engine::LogLevel::Warning) return true;
  return false;
}

inline Outcome FeedMaterial(std::string_view text) {
  engine::LogCapture quiet;
  engine::Material m = engine::Material::FromJson(std::string(text), "fuzz");
  (void)m;
  return Complained(quiet) ? Outcome::Rejected : Outcome::Accepted;
}

inline Outcome FeedSpriteMeta(std::string_view text) {
  engine::LogCapture quiet;
  engine::SpriteMeta meta = engine::Sprite::ParseMeta(std::string(text), "sprites/fuzz.meta.json");
  (void)meta;
  return Complained(quiet) ? Outcome::Rejected : Outcome::Accepted;
}

inline Outcome FeedTeaBook(std::string_view text) {
  engine::LogCapture quiet;
  auto texts = TeaBook::TeaBookEntryContentWrapper::Parse(std::string(text), "Text/sch/TeaBook.json");
  return texts ? Outcome::Accepted : Outcome::Rejected;
}

inline Outcome FeedMapNames(std::string_view text) {
  engine::LogCapture quiet;
  auto names = Map::MapLocationNameSprites::Parse(std::string(text), "MapLocations/sch.json");
  return names ? Outcome::Accepted : Outcome::Rejected;
}

// A native side that takes every command and answers every query with nothing.
class SilentBridge : public NimbSDK::NativeBridge {
 public:
  void ReciveMessageFromZandor(int, const std::string&) override {}
  bool CallBool(const std::string&) override { return true; }
  int CallInt(const std::string&) override { return 0; }
};

// A reply of the device SDK, delivered while a request of every kind waits for its answer.
inline Outcome FeedSdkReply(std::string_view text) {
  using namespace NimbSDK;
  FeedEngine();
  engine::LogCapture quiet;
  static NimbSDKInterfaceAndroid* sdk = [] {
    auto android = std::make_unique<NimbSDKInterfaceAndroid>(std::make_shared<SilentBridge>());
    NimbSDKInterfaceAndroid* raw = android.get();
    NimbSDKManager::SetInterface(std::move(android));
    return raw;
  }();
  NimbSDKManager* manager = NimbSDKManager::Instance();
  // Static, so the callbacks left in the slots after this call never point at a dead frame.
  static int answered;
  answered = 0;
  auto count = [](auto&&...) { ++answered; };
  sdk->OnIntersClose = count;
  sdk->OnRedeemResult = count;
  sdk->OnInitSDKSuccessful = count;
  sdk->OnInitSDKFail = count;
  sdk->OnLoginSuccess = count;
  sdk->OnLoginFail = count;
  sdk->OnLoginOut = count;
  sdk->OnSwitchAccount = count;
  sdk->OnPayResult = count;
  sdk->OnResourceResult = count;
  sdk->OnBlockedWordsResult = count;
  AdCallbacks ads;
  for (auto* slot : {&ads.onLoad, &ads.onLoadSucess, &ads.onLoadFailed, &ads.onAdShow, &ads.onAdShowSuccess,
                     &ads.onAdShowFailed, &ads.onAdClicked, &ads.OnAdClosed, &ads.OnAdReward})
    *slot = [] { ++answered; };
  manager->ShowSplash(ads);
  manager->ShowReward(count, count, ads);
  manager->ShowInters(count, ads);
  manager->ShowBigNative(ads);
  manager->GetGameArchive("1", count);
  NimbSDKCallback::InitCallback()->recieveMessageFromAndroid(std::string(text));
  engine::Time::SetTimeScale(1);
  return answered > 0 ? Outcome::Accepted : Outcome::Rejected;
}

}  // namespace fennow::fuzz
