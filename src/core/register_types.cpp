/*
 * Tells the engine's registry which components, fields, methods and enum values can be reached by
 * name, and how two value types are read and written as data. RegisterCoreTypes is the way in: it
 * registers the main components itself, then calls the helpers for scene, audio and input types,
 * and last the automation. Each entry ties a string to a member pointer, so renaming a member
 * breaks the build here, while changing a string compiles and cuts off data that uses the old
 * name. The two codecs stand above the registrations because C++ wants a specialization declared
 * before the first use that would instantiate it.
 */
#include <string>

#include "engine/audio/audio_clip_codec.h"
#include "engine/render/render_fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/data_reader.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_event.h"
#include "engine/text/text_label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/virtual_joystick.h"
#include "src/core/achievements.h"
#include "src/core/minigame_menu.h"
#include "src/core/notice.h"
#include "src/core/pause_manager.h"
#include "src/core/audio_source_handler.h"
#include "src/core/automation.h"
#include "src/core/background_audio_track_manager.h"
#include "src/core/button_prompts.h"
#include "src/core/flag_table.h"
#include "src/core/game_manager.h"
#include "src/core/game_setting.h"
#include "src/core/input_manager.h"
#include "src/core/local_manager.h"
#include "src/core/local_scaling.h"
#include "src/core/minigame_mobile_input.h"
#include "src/core/mobile_button.h"
#include "src/core/mobile_confirm_button.h"
#include "src/core/mobile_input_helper.h"
#include "src/core/override_footstep_sounds.h"
#include "src/core/random_audio_queue.h"
#include "src/core/save_manager.h"
#include "src/core/scene_transition_manager.h"
#include "src/core/settings.h"
#include "src/core/shy_animation_check.h"
#include "src/core/z_order_manager.h"
#include "src/game.h"

// A flag table in a scene file keeps its order (the order the save file lists the names in):
//   "flags": [["tutorialSeen", 0], ["hasBook", 0], ...]
template <>
struct engine::FieldCodec<fennow::GameManagement::SaveSystem::FlagTable> {
  // Fills a local table and hands it over only when every pair was good, so bad data leaves out as
  // it was. The loop goes on after an error, so one pass reports every bad pair. An empty array is
  // valid and gives an empty table.
  static void Read(const DataReader& in, fennow::GameManagement::SaveSystem::FlagTable& out) {
    if (!in.IsArray()) return in.TypeError("an array of [name, value] pairs");
    fennow::GameManagement::SaveSystem::FlagTable table;
    bool ok = true;
    for (std::size_t i = 0; i < in.Size(); ++i) {
      DataReader pair = in.At(i);
      // The size is tested before the elements are touched, so a short or overlong pair is refused
      // without reading past its end. A value such as 1.5 or "1" is refused too.
      if (!pair.IsArray() || pair.Size() != 2 || !pair.At(0).IsString() || !pair.At(1).IsInteger()) {
        pair.TypeError("a [name, whole number] pair");
        ok = false;
        continue;
      }
      // Read as 64 bits so that the range can be tested before narrowing: 2147483647 passes, while
      // 2147483648 is reported instead of turning into some other number in the cast below.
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
  // Writes the same array of pairs that Read takes, in the table's own order, so a table written
  // and read back keeps its order.
  static void Write(const fennow::GameManagement::SaveSystem::FlagTable& table, DataWriter& w) {
    w.BeginArray();
    for (const auto& [name, value] : table) {
      w.BeginArray();
      w.String(name);
      w.Int(value);
      w.EndArray();
    }
    w.EndArray();
  }
};

// A named sound: {"Name": "click", "AudioClip": "audio/click"}.
template <>
struct engine::FieldCodec<fennow::Audio::SoundEffect> {
  // Builds the effect in a local and assigns it only if no error was noted, as with the flag
  // table. A missing member is not an error: its field keeps its default value.
  static void Read(const DataReader& in, fennow::Audio::SoundEffect& out) {
    if (!in.IsObject()) return in.TypeError("an object with \"Name\" and \"AudioClip\"");
    fennow::Audio::SoundEffect effect;
    bool ok = true;
    in.ForEachMember([&](std::string_view key, const DataReader& v) {
      if (key == "Name") {
        if (!v.IsString()) {
          // The return leaves only the callback for this member, so the flag has to carry the
          // failure to the end of the function.
          ok = false;
          return v.TypeError("a name");
        }
        effect.Name = std::string(v.GetString());
      } else if (key == "AudioClip") {
        // The form of a clip reference is left to the clip's own codec. Write goes through the
        // same one, so the two directions stay a pair.
        FieldCodec<AudioClipHandle>::Read(v, effect.AudioClip);
      } else {
        // Names are matched exactly, so "name" in lower case is reported here instead of leaving
        // the effect without its name.
        ok = false;
        v.Error("unknown sound effect member '" + std::string(key) + "'");
      }
    });
    if (ok) out = std::move(effect);
  }
  static void Write(const fennow::Audio::SoundEffect& effect, DataWriter& w) {
    // Both members are written even when the name is empty, and Read takes an empty name back.
    w.BeginObject();
    w.Key("Name");
    w.String(effect.Name);
    w.Key("AudioClip");
    FieldCodec<AudioClipHandle>::Write(effect.AudioClip, w);
    w.EndObject();
  }
};

namespace fennow {

namespace {

// Registers the input side: the manager, the button prompts and the on-screen controls. Like the
// other helpers it is private to this source and runs only through RegisterCoreTypes.
void RegisterInputTypes() {
  using namespace GameManagement;
  using namespace GameManagement::InputManagement;
  engine::ComponentRegistry& reg = engine::Registry();
  // Each enum value is listed by hand, so a value added to InputMode stays unknown by name until
  // it is added here too.
  reg.Enum<InputMode>(
      "InputMode", {{"Keyboard", InputMode::Keyboard}, {"Mouse", InputMode::Mouse}, {"Gamepad", InputMode::Gamepad}});
  reg.Type<InputManager>("InputManager")
      .Field("playerId", &InputManager::playerId)
      .Field("keyboardBindings", &InputManager::keyboardBindings)
      .Field("axisBindings", &InputManager::axisBindings)
      .Field("mobileInputHelper", &InputManager::mobileInputHelper)
      .Method("DisableMobileConfirmButton", &InputManager::DisableMobileConfirmButton)
      .Method("ForceMobileCanvasToShow", &InputManager::ForceMobileCanvasToShow)
      .Method("ForceMobileCanvasToHide", &InputManager::ForceMobileCanvasToHide)
      .Method("ResetMobileCanvasOverride", &InputManager::ResetMobileCanvasOverride);
  reg.Type<ButtonPrompts>("ButtonPrompts")
      .Field("keyboardButtonPrompts", &ButtonPrompts::keyboardButtonPrompts)
      .Field("pcButtonPrompts", &ButtonPrompts::pcButtonPrompts)
      .Field("ps4ButtonPrompts", &ButtonPrompts::ps4ButtonPrompts)
      .Field("xboxButtonPrompts", &ButtonPrompts::xboxButtonPrompts)
      .Field("switchButtonPrompts", &ButtonPrompts::switchButtonPrompts)
      .Field("mobileButtonPrompts", &ButtonPrompts::mobileButtonPrompts);
  // Only the wiring is registered. The software controller, the override flags and the listener
  // ids are state of a running game and stay out. Of the methods, ShowConfirmButton,
  // ShowPauseButton and Feed are not listed, so they can be called from code but not by name
  // through this entry.
  reg.Type<MobileInputHelper>("MobileInputHelper")
      .Field("playerId", &MobileInputHelper::playerId)
      .Field("confirmButton", &MobileInputHelper::confirmButton)
      .Field("teaBookButton", &MobileInputHelper::teaBookButton)
      .Field("pauseButton", &MobileInputHelper::pauseButton)
      .Field("canvasGroup", &MobileInputHelper::canvasGroup)
      .Field("virtualJoystick", &MobileInputHelper::virtualJoystick)
      .Method("HideConfirmButton", &MobileInputHelper::HideConfirmButton)
      .Method("ForceCanvasToShow", &MobileInputHelper::ForceCanvasToShow)
      .Method("ForceCanvasToHide", &MobileInputHelper::ForceCanvasToHide)
      .Method("ResetOverride", &MobileInputHelper::ResetOverride)
      .Method("Subscribe", &MobileInputHelper::Subscribe)
      .Method("Desubscribe", &MobileInputHelper::Desubscribe);
  // The confirm button below has its own entry with its own fields; pressedImage is listed for
  // this type only.
  reg.Type<MobileButton>("MobileButton").Field("pressedImage", &MobileButton::pressedImage);
  reg.Type<MobileConfirmButton>("MobileConfirmButton")
      .Field("pressedScale", &MobileConfirmButton::pressedScale)
      .Field("pressedAlpha", &MobileConfirmButton::pressedAlpha)
      .Method("Hide", &MobileConfirmButton::Hide);
  reg.Type<MinigameMobileInput>("MinigameMobileInput")
      .Field("leftButton", &MinigameMobileInput::leftButton)
      .Field("rightButton", &MinigameMobileInput::rightButton)
      .Field("upButton", &MinigameMobileInput::upButton)
      .Field("downButton", &MinigameMobileInput::downButton);
}

// Registers the components that describe a single scene: its manager, scaling, drawing order and
// character check.
void RegisterSceneTypes() {
  using namespace GameManagement;
  engine::ComponentRegistry& reg = engine::Registry();
  using LocalManager::LocalManager;
  // The namespace and the class share one name; the using declaration above makes the short name
  // mean the class within this function.
  reg.Type<LocalManager>("LocalManager")
      .Field("setAsLastScene", &LocalManager::setAsLastScene)
      .Field("useLetterBoxCamera", &LocalManager::useLetterBoxCamera)
      .Field("currentArea", &LocalManager::currentArea)
      .Field("ambientTrack", &LocalManager::ambientTrack)
      .Field("musicTrack", &LocalManager::musicTrack);
  reg.Type<LocalScaling>("LocalScaling")
      .Field("topY", &LocalScaling::topY)
      .Field("bottomY", &LocalScaling::bottomY)
      .Field("bottomScale", &LocalScaling::bottomScale)
      .Field("topScale", &LocalScaling::topScale)
      .Field("objectsToScale", &LocalScaling::objectsToScale);
  reg.Type<ZOrderManager>("ZOrderManager").Field("zOrderable", &ZOrderManager::zOrderable);
  reg.Type<ShyAnimationCheck>("ShyAnimationCheck").Field("charactersInScene", &ShyAnimationCheck::charactersInScene);
}

// Registers the sound components. Their method names matter beyond data files, since code also
// wires calls by these strings.
void RegisterAudioTypes() {
  using namespace Audio;
  engine::ComponentRegistry& reg = engine::Registry();
  reg.Type<AudioSourceHandler>("AudioSourceHandler")
      .Field("masterVolume", &AudioSourceHandler::masterVolume)
      .Field("soundEffects", &AudioSourceHandler::soundEffects)
      .Method("PlayAudioByName", &AudioSourceHandler::PlayAudioByName);
  reg.Type<BackgroundAudioTrackManager>("BackgroundAudioTrackManager")
      .Field("fadeDuration", &BackgroundAudioTrackManager::fadeDuration)
      .Method("FadeOutBothSources", &BackgroundAudioTrackManager::FadeOutBothSources)
      .Method("FadeInBothSources", &BackgroundAudioTrackManager::FadeInBothSources)
      .Method("FadeInAmbient", &BackgroundAudioTrackManager::FadeInAmbient);
  // OverrideFootstepSounds::Start wires its call with the strings "RandomAudioQueue" and
  // "PlayRandomSound", so a rename here must be made there too. The queue and the last name are
  // not listed because Awake derives them from soundsToQueue.
  reg.Type<RandomAudioQueue>("RandomAudioQueue")
      .Field("soundsToQueue", &RandomAudioQueue::soundsToQueue)
      .Field("OnAudioPlay", &RandomAudioQueue::OnAudioPlay)
      .Method("PlayRandomSound", &RandomAudioQueue::PlayRandomSound);
  // The event overrideSounds has no entry; Start adds its call when a queue sits on the same
  // object. The event normalSounds is not filled by the class, so it is listed to be set from
  // data.
  reg.Type<OverrideFootstepSounds>("OverrideFootstepSounds")
      .Field("fennowRandomAudioQueue", &OverrideFootstepSounds::fennowRandomAudioQueue)
      .Field("normalSounds", &OverrideFootstepSounds::normalSounds);
}

}  // namespace

// Registers every type of this group and must run before a scene or prefab that uses one of them
// is loaded. It is the one function here with a name visible outside.
void RegisterCoreTypes() {
  using namespace GameManagement;
  using SaveSystem::SaveManager;
  engine::ComponentRegistry& reg = engine::Registry();

  reg.Type<GameManager>("GameManager");
  // The prefab has to supply group and text: without a group the notice never becomes visible, and
  // without a label it has no text. The two times can be tuned in data; with the class defaults a
  // notice lasts about 0.3 + 4 + 0.3 = 4.6 s.
  reg.Type<Notice>("Notice")
      .Field("group", &Notice::group)
      .Field("text", &Notice::text)
      .Field("fadeDuration", &Notice::fadeDuration)
      .Field("showSeconds", &Notice::showSeconds);
  reg.Type<Achievements>("Achievements");
  // The two methods are the prompt's choices, to resume or to quit, reachable by name for wired
  // calls. The prompt itself is not a field because Start finds it among the children.
  reg.Type<PauseManager>("PauseManager")
      .Field("inPausableScene", &PauseManager::inPausableScene)
      .Field("virtualJoystick", &PauseManager::virtualJoystick)
      .Method("Unpause", &PauseManager::Unpause)
      .Method("QuitToMenu", &PauseManager::QuitToMenu);
  // The names follow the class's own spelling, so exitMinigame keeps its small first letter beside
  // Resume and SetCooldown.
  reg.Type<MinigameMenu>("MinigameMenu")
      .Field("pointerToHide", &MinigameMenu::pointerToHide)
      .Field("targetScene", &MinigameMenu::targetScene)
      .Field("targetPosition", &MinigameMenu::targetPosition)
      .Field("beginFlipped", &MinigameMenu::beginFlipped)
      .Field("pauseFunction", &MinigameMenu::pauseFunction)
      .Field("renewFunction", &MinigameMenu::renewFunction)
      .Field("exitFunction", &MinigameMenu::exitFunction)
      .Method("exitMinigame", &MinigameMenu::exitMinigame)
      .Method("Resume", &MinigameMenu::Resume)
      .Method("SetCooldown", &MinigameMenu::SetCooldown);
  // The last three names differ from their members: "ShowTextAnimations" and "MovementSensitivity"
  // begin with a capital while the members do not, and "IncreaseTextSize" likewise. Data must use
  // the registered spelling, not the one in the class.
  reg.Type<Settings>("Settings")
      .Field("language", &Settings::language)
      .Field("defaultCharacterDelay", &Settings::defaultCharacterDelay)
      .Field("musicVolume", &Settings::musicVolume)
      .Field("ambientVolume", &Settings::ambientVolume)
      .Field("ShowTextAnimations", &Settings::showTextAnimations)
      .Field("MovementSensitivity", &Settings::movementSensitivity)
      .Field("IncreaseTextSize", &Settings::increaseTextSize);
  // Registers the starting state of a save: the last scene, position and facing, with the flags
  // and locations. The order of a flag list matters, as the codec above keeps it.
  reg.Type<SaveManager>("SaveManager")
      .Field("lastScene", &SaveManager::lastScene)
      .Field("lastPosition", &SaveManager::lastPosition)
      .Field("lastFlipped", &SaveManager::lastFlipped)
      .Field("flags", &SaveManager::flags)
      .Field("locations", &SaveManager::locations);
  // The strings repeat the enumerators letter for letter, "TikTaok" and "_233" included.
  // Correcting a spelling on one side only would cut data off from its value.
  reg.Enum<GameSetting::ChannelType>("GameSetting.ChannelType", {{"XiaoMi", GameSetting::ChannelType::XiaoMi},
                                                                 {"Oppo", GameSetting::ChannelType::Oppo},
                                                                 {"Vivo", GameSetting::ChannelType::Vivo},
                                                                 {"TikTaok", GameSetting::ChannelType::TikTaok},
                                                                 {"_233", GameSetting::ChannelType::_233},
                                                                 {"Ios", GameSetting::ChannelType::Ios},
                                                                 {"Huawei", GameSetting::ChannelType::Huawei},
                                                                 {"HuaweiTest", GameSetting::ChannelType::HuaweiTest},
                                                                 {"NoAd", GameSetting::ChannelType::NoAd}});
  reg.Type<GameSetting>("GameSetting").Field("appChannelType", &GameSetting::appChannelType);

  reg.Type<SceneTransitionManager>("SceneTransitionManager")
      .Field("crossFade", &SceneTransitionManager::crossFade)
      .Field("fadeDuration", &SceneTransitionManager::fadeDuration)
      .Field("tweenEase", &SceneTransitionManager::tweenEase)
      .Method("TransitionToScene", static_cast<void (SceneTransitionManager::*)(const std::string&)>(
                                       &SceneTransitionManager::TransitionToScene))
      .Method("SetFennowToSavedPosition", &SceneTransitionManager::SetFennowToSavedPosition)
      .Method("BringUpMap", &SceneTransitionManager::BringUpMap);
  // The helpers add to the same registry as the entries above, so a new component belongs in the
  // helper of its kind, and a new helper must be called here or its types stay unknown.
  RegisterSceneTypes();
  RegisterAudioTypes();
  RegisterInputTypes();
  RegisterCoreAutomation();
}

}  // namespace fennow
