#include <string>

#include "engine/scene/data_reader.h"
#include "engine/scene/registry.h"
#include "src/core/button_prompts.h"
#include "src/core/flag_table.h"
#include "src/core/game_manager.h"
#include "src/core/game_setting.h"
#include "src/core/input_manager.h"
#include "src/core/save_manager.h"
#include "src/core/scene_transition_manager.h"
#include "src/core/settings.h"
#include "src/game.h"

// A flag table in a scene file keeps its order (the order the save file lists the names in):
//   "flags": [["tutorialSeen", 0], ["hasBook", 0], ...]
template <>
struct engine::FieldCodec<fennow::GameManagement::SaveSystem::FlagTable> {
  static void Read(const DataReader& in, fennow::GameManagement::SaveSystem::FlagTable& out) {
    if (!in.IsArray()) return in.TypeError("an array of [name, value] pairs");
    fennow::GameManagement::SaveSystem::FlagTable table;
    bool ok = true;
    for (std::size_t i = 0; i < in.Size(); ++i) {
      DataReader pair = in.At(i);
      if (!pair.IsArray() || pair.Size() != 2 || !pair.At(0).IsString() || !pair.At(1).IsInteger()) {
        pair.TypeError("a [name, whole number] pair");
        ok = false;
        continue;
      }
      std::int64_t value = pair.At(1).GetInt();
      if (value < INT32_MIN || value > INT32_MAX) {
        pair.At(1).Error("the value does not fit a 32-bit flag");
        ok = false;
        continue;
      }
      std::string name(pair.At(0).GetString());
      if (name.empty()) {
        pair.At(0).Error("a flag needs a name");
        ok = false;
      } else if (!table.Add(name, static_cast<int>(value))) {
        pair.At(0).Error("the flag '" + name + "' is listed twice");
        ok = false;
      }
    }
    if (ok) out = std::move(table);
  }
};

namespace fennow {

void RegisterCoreTypes() {
  using namespace GameManagement;
  using SaveSystem::SaveManager;
  engine::ComponentRegistry& reg = engine::Registry();

  reg.Type<GameManager>("GameManager");
  reg.Type<Settings>("Settings")
      .Field("language", &Settings::language)
      .Field("defaultCharacterDelay", &Settings::defaultCharacterDelay)
      .Field("musicVolume", &Settings::musicVolume)
      .Field("ambientVolume", &Settings::ambientVolume)
      .Field("ShowTextAnimations", &Settings::showTextAnimations)
      .Field("MovementSensitivity", &Settings::movementSensitivity)
      .Field("IncreaseTextSize", &Settings::increaseTextSize);
  reg.Type<SaveManager>("SaveManager")
      .Field("lastScene", &SaveManager::lastScene)
      .Field("lastPosition", &SaveManager::lastPosition)
      .Field("lastFlipped", &SaveManager::lastFlipped)
      .Field("flags", &SaveManager::flags)
      .Field("locations", &SaveManager::locations);
  reg.Enum<GameSetting::ChannelType>(
      "GameSetting.ChannelType",
      {{"XiaoMi", GameSetting::ChannelType::XiaoMi},
       {"Oppo", GameSetting::ChannelType::Oppo},
       {"Vivo", GameSetting::ChannelType::Vivo},
       {"TikTaok", GameSetting::ChannelType::TikTaok},
       {"_233", GameSetting::ChannelType::_233},
       {"Ios", GameSetting::ChannelType::Ios},
       {"Huawei", GameSetting::ChannelType::Huawei},
       {"HuaweiTest", GameSetting::ChannelType::HuaweiTest},
       {"NoAd", GameSetting::ChannelType::NoAd}});
  reg.Type<GameSetting>("GameSetting").Field("appChannelType", &GameSetting::appChannelType);

  // Services whose behaviour lives with the input and transition code; registered here so the
  // game-manager object can carry them already.
  reg.Type<ButtonPrompts>("ButtonPrompts");
  reg.Type<SceneTransitionManager>("SceneTransitionManager");
  reg.Type<InputManager>("InputManager");
}

}  // namespace fennow
