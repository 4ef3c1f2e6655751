// Every kind of data file the game reads, damaged every way a file gets damaged: cut short, a
// value of the wrong kind, nested too deep, too big, a number beyond range. Each gives a message
// naming the file and the place in it, the loader's own failure behaviour, and never a crash.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/input/action_map.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_manager.h"
#include "src/core/preference_manager.h"
#include "src/core/save_errors.h"
#include "src/dialogue/dialogue_loader.h"
#include "src/platform/desktop_native_bridge.h"
#include "src/platform/nimb_sdk_callback.h"
#include "src/platform/nimb_sdk_interface_android.h"
#include "src/platform/social_service.h"
#include "src/teabook/tea_book_entry.h"
#include "src/world/map/map_location_name_sprites.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using engine::LogLevel;
constexpr std::size_t MB = 1024 * 1024;

enum class Damage { Truncated, WrongType, TooDeep, TooBig, NotFinite };

const char* DamageName(Damage d) {
  switch (d) {
    case Damage::Truncated: return "Truncated";
    case Damage::WrongType: return "WrongType";
    case Damage::TooDeep: return "TooDeep";
    case Damage::TooBig: return "TooBig";
    case Damage::NotFinite: return "NotFinite";
  }
  return "?";
}

// One kind of file: a good text with one value left open ("@"), where that value sits, and how
// the game loads such a file.
struct FileKind {
  const char* name;
  const char* base;       // a valid file with "@" for the value under test
  const char* good;       // a valid value for "@"
  const char* wrongType;  // a value of the wrong kind for "@"
  const char* path;       // the JSON path of "@"
  const char* file;       // how messages name the file
  std::size_t maxBytes;   // the kind's size cap
  LogLevel level;         // how the loader reports a damaged file
  // What a value of the wrong kind or beyond range costs, where the kind takes it lightly.
  LogLevel wrongTypeLevel = LogLevel::Error;
  LogLevel notFiniteLevel = LogLevel::Error;
  const char* notFiniteWhat = "beyond the range of numbers";
};

std::string Fill(const FileKind& k, const std::string& value) {
  std::string s = k.base;
  return s.replace(s.find('@'), 1, value);
}

class LoaderDamageTest : public GameTest {
 protected:
  LoaderDamageTest() : assets_(MakeTempDir("assets")), savedRoot_(engine::Files::AssetRoot()) {
    engine::Files::SetAssetRoot(assets_);
  }
  ~LoaderDamageTest() override {
    engine::Files::SetAssetRoot(savedRoot_);
    engine::Material::ClearPresetCache();
    engine::ClearAnimatorControllerCache();
    std::error_code ec;
    std::filesystem::remove_all(assets_, ec);
  }
  void WriteAsset(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(assets_ + "/" + relative).parent_path());
    WriteFile(assets_ + "/" + relative, text);
  }

  // Loads text as the given kind the way the game does; the thrown message, if any, is logged too.
  void Load(const std::string& kind, const std::string& text) {
    using fennow::Dialogue::DialogueLoader;
    using fennow::Dialogue::TextType;
    try {
      if (kind == "scene") {
        WriteAsset("scenes/Bad.json", text);
        engine_->scenes().LoadScene("Bad");
      } else if (kind == "prefab") {
        WriteAsset("prefabs/Bad.json", text);
        WriteAsset("scenes/UsesBad.json", R"({"objects": [{"prefab": "Bad"}]})");
        engine_->scenes().LoadScene("UsesBad");
      } else if (kind == "animator") {
        WriteAsset("anim/bad.json", text);
        WriteAsset("sprites/x", "<svg/>");  // the clip's one frame
        engine::ClearAnimatorControllerCache();
        engine::LoadAnimatorController("anim/bad.json");
      } else if (kind == "material") {
        WriteAsset("materials/bad.json", text);
        engine::Material::ClearPresetCache();
        engine::Material::Preset("bad");
      } else if (kind == "bindings") {
        WriteAsset("input/bad.json", text);
        engine::ActionMap map;
        map.Load(assets_ + "/input/bad.json");
      } else if (kind == "sprite meta") {
        engine::Sprite::ParseMeta(text, "sprites/x.svg.meta.json");
      } else if (kind == "dialogue") {
        WriteAsset("Text/sch/Dialogue/Bad.json", text);
        DialogueLoader::TryLoadDialogue(TextType::Dialogue, "Bad");
      } else if (kind == "tea book") {
        WriteAsset("Text/xx/TeaBook.json", text);
        fennow::TeaBook::TeaBookEntryContentWrapper::Load("xx");
      } else if (kind == "map names") {
        WriteAsset("MapLocations/xx.json", text);
        fennow::Map::MapLocationNameSprites::Load("xx");
      } else if (kind == "preferences") {
        WriteFile(fennow::UI::PreferenceManager::FilePath(), text);
        fennow::UI::PreferenceManager::LoadPreferences();
      } else if (kind == "save") {
        WriteFile(SaveManager::SavePath(), text);
        MakeSaveManager()->LoadGame();
      } else if (kind == "SDK reply") {
        fennow::NimbSDK::NimbSDKCallback::InitCallback()->recieveMessageFromAndroid(text);
      } else if (kind == "device archive") {
        WriteFile(DataPath(fennow::NimbSDK::DesktopNativeBridge::kArchiveFile), text);
        fennow::NimbSDK::DesktopNativeBridge().ReciveMessageFromZandor(
            fennow::NimbSDK::NimbSDKInterfaceAndroid::getGameArchive_, "v1");
      } else if (kind == "achievements") {
        WriteFile(DataPath(fennow::DesktopSocialService::kFileName), text);
        fennow::DesktopSocialService().LoadAchievements();
      } else {
        FAIL() << "no loader for " << kind;
      }
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("(thrown) ") + e.what());
    }
    Frame();
  }

  // Every log line of the given level, one per line.
  std::string Lines(LogLevel level) const {
    std::string out;
    for (const auto& e : log_.Entries())
      if (e.level == level) out += e.text + "\n";
    return out;
  }

  std::string assets_;
  std::string savedRoot_;
};

const FileKind kKinds[] = {
    {"scene", R"({"objects": [{"name": "A", "rotation": @}]})", "0", R"("x")", "objects[0].rotation",
     "assets/scenes/Bad.json", 16 * MB, LogLevel::Error},
    {"prefab", R"({"name": "P", "rotation": @})", "0", R"("x")", "rotation", "assets/prefabs/Bad.json", 16 * MB,
     LogLevel::Error},
    {"animator", R"({"clips": {"c": {"frames": ["x"], "fps": @}}, "states": [{"name": "S", "clip": "c"}]})", "12",
     R"("x")", "clips.c.fps", "anim/bad.json", 4 * MB, LogLevel::Error},
    {"material", R"({"floats": {"_Arc1": @}})", "1", R"("x")", "floats._Arc1", "materials/bad.json", MB / 4,
     LogLevel::Error, LogLevel::Warning},
    {"bindings", R"({"actions": {"buttons": ["Go"]}, "deadzone": @})", "0.2", R"("x")", "deadzone", "input/bad.json",
     4 * MB, LogLevel::Error},
    {"sprite meta", R"({"pixelsPerUnit": @})", "1", R"("x")", "pixelsPerUnit", "sprites/x.svg.meta.json", 64 * 1024,
     LogLevel::Error, LogLevel::Warning},
    {"dialogue", R"({"dialogues": [{"id": @, "sentences": []}]})", R"("a")", "7", "dialogues[0].id",
     "Text/sch/Dialogue/Bad.json", 8 * MB, LogLevel::Error},
    {"tea book", R"({"Entries": [{"id": @, "title": "t", "leftText": "l", "rightText": "r"}]})", R"("honey")", "7",
     "Entries[0].id", "Text/xx/TeaBook.json", MB, LogLevel::Error},
    // A location name of the wrong kind costs only that name.
    {"map names", R"({"Locations": {"Field": @}})", R"("map/plate.svg")", "7", "Locations.Field",
     "MapLocations/xx.json", MB / 4, LogLevel::Error, LogLevel::Warning},
    // A number beyond range settles to the nearest valid value.
    {"preferences", R"({"MusicVolume": @})", "0.5", R"("x")", "MusicVolume", "fennow.pref", 64 * 1024, LogLevel::Error,
     LogLevel::Error, LogLevel::Warning, "out of range 0 to 1"},
    {"save", R"({"LastScene": "Field", "LastPosition": [@, 0]})", "1.5", R"("x")", "LastPosition[0]", "fennow.save", MB,
     LogLevel::Error},
    // Outside input: dropped with a warning.
    {"SDK reply", R"({"type": @, "msg": "m"})", "8", "[8]", "type", "SDK reply", 64 * 1024, LogLevel::Warning,
     LogLevel::Warning, LogLevel::Warning},
    {"device archive", R"({"v1": @})", R"("data")", "7", "v1", "nimb_archive.json", 16 * MB, LogLevel::Warning,
     LogLevel::Warning, LogLevel::Warning},
    {"achievements", R"({"first_tea": @})", "100", R"("x")", "first_tea", "achievements.json", MB / 4,
     LogLevel::Warning, LogLevel::Warning, LogLevel::Warning},
};

std::string Nested(int depth, const std::string& inner) {
  return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST_F(LoaderDamageTest, EveryKindOfFileDamagedEveryWayNamesTheFileAndThePlace) {
  for (const FileKind& k : kKinds) {
    // The undamaged file loads without an error of the kind's level.
    log_.Clear();
    Load(k.name, Fill(k, k.good));
    EXPECT_EQ(Lines(k.level).find(k.file), std::string::npos) << k.name << " (good):\n" << Lines(k.level);
    if (::testing::Test::HasFailure()) return;

    for (Damage d : {Damage::Truncated, Damage::WrongType, Damage::TooDeep, Damage::TooBig, Damage::NotFinite}) {
      SCOPED_TRACE(std::string(k.name) + " / " + DamageName(d));
      std::string text;
      LogLevel level = k.level;
      std::vector<std::string> want = {k.file};
      switch (d) {
        case Damage::Truncated:
          text = Fill(k, k.good);
          text.resize(text.size() / 2);
          want.push_back("malformed JSON");
          break;
        case Damage::WrongType:
          text = Fill(k, k.wrongType);
          level = k.wrongTypeLevel;
          want.push_back(k.path);
          break;
        case Damage::TooDeep:
          text = Fill(k, Nested(300, k.good));
          want.push_back(std::string(k.path) + "[0][0]");
          want.push_back("nested deeper than");
          break;
        case Damage::TooBig:
          text = Fill(k, k.good) + std::string(k.maxBytes, ' ');
          want.push_back("larger than");
          break;
        case Damage::NotFinite:
          text = Fill(k, "-1e999");
          level = k.notFiniteLevel;
          want.push_back(k.path);
          want.push_back(k.notFiniteWhat);
          break;
      }
      log_.Clear();
      Load(k.name, text);
      const std::string lines = Lines(level);
      for (const std::string& w : want)
        EXPECT_NE(lines.find(w), std::string::npos) << "wanted '" << w << "' in:\n" << lines;
    }
  }
}

}  // namespace
}  // namespace gametest
