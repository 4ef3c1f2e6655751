// The scene names of the plaza's minigames: the carpet store and the magician's tent.

#include "engine/audio/audio_source.h"
#include "engine/path/bezier_path.h"
#include "engine/render/render_fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "src/minigames/common/radial_load_indicator.h"
#include "src/minigames/carpet_store/carpet_store_cursor_behaviour.h"
#include "src/minigames/carpet_store/carpet_store_hand.h"
#include "src/minigames/carpet_store/carpet_store_minigame_manager.h"
#include "src/minigames/carpet_store/minigame_carpet.h"
#include "src/minigames/magician_tent/magician_tent_cursor_behaviour.h"
#include "src/minigames/magician_tent/magician_tent_manager.h"
#include "src/minigames/magician_tent/magician_tent_mobile_version.h"
#include "src/minigames/magician_tent/scroll_object.h"
#include "src/minigames/magician_tent/tent_object.h"
#include "src/minigames/plaza_automation.h"

namespace fennow {

namespace {

// The strings are what scenes look up and the pointers are what the compiler checks, so a mistyped
// string builds without complaint. Keep the two spelled alike.
void RegisterCarpetStore(engine::ComponentRegistry& reg) {
  using namespace Minigames::CarpetStore;
  // carpets is more than a scene setting: the scripted carpet steps walk the same list to choose a
  // target, so a change to its element type reaches plaza_automation.cpp too. EnqueueCarpet is
  // bound by name and may have callers outside C++.
  reg.Type<CarpetStoreMinigameManager>("CarpetStoreMinigameManager")
      .Field("flagName", &CarpetStoreMinigameManager::flagName)
      .Field("flagValue", &CarpetStoreMinigameManager::flagValue)
      .Field("targetScene", &CarpetStoreMinigameManager::targetScene)
      .Field("targetPosition", &CarpetStoreMinigameManager::targetPosition)
      .Field("beginFlipped", &CarpetStoreMinigameManager::beginFlipped)
      .Field("splines", &CarpetStoreMinigameManager::splines)
      .Field("carpets", &CarpetStoreMinigameManager::carpets)
      .Field("carpetsHp", &CarpetStoreMinigameManager::carpetsHp)
      .Field("minigameCompleteFanfare", &CarpetStoreMinigameManager::minigameCompleteFanfare)
      .Method("EnqueueCarpet", &CarpetStoreMinigameManager::EnqueueCarpet);
  // Only the two sprites and SetWalkerActive are bound. CarpetChild and HealthLeft, which the
  // scripted steps call, are plain C++ and need no entry.
  reg.Type<MinigameCarpet>("MinigameCarpet")
      .Field("carpetSprite", &MinigameCarpet::carpetSprite)
      .Field("patternSprite", &MinigameCarpet::patternSprite)
      .Method("SetWalkerActive", &MinigameCarpet::SetWalkerActive);
  // The reload set by cooldownTime also paces scripted runs, if indirectly: their steps wait for
  // Charged before each hit.
  reg.Type<CarpetStoreHand>("CarpetStoreHand").Field("cooldownTime", &CarpetStoreHand::cooldownTime);
  // playerHand and radialLoader are bound on the cursor, while the hand's own settings belong to
  // the CarpetStoreHand entry. A new field goes under the class that declares it.
  reg.Type<CarpetStoreCursorBehaviour>("CarpetStoreCursorBehaviour")
      .Field("playerHand", &CarpetStoreCursorBehaviour::playerHand)
      .Field("particlesTemplate", &CarpetStoreCursorBehaviour::particlesTemplate)
      .Field("particleTime", &CarpetStoreCursorBehaviour::particleTime)
      .Field("fadeTo", &CarpetStoreCursorBehaviour::fadeTo)
      .Field("spriteRenderer", &CarpetStoreCursorBehaviour::spriteRenderer)
      .Field("radialLoader", &CarpetStoreCursorBehaviour::radialLoader);
}

// Opens only the tent's namespace, so its class names cannot clash with those of the carpet store.
void RegisterMagicianTent(engine::ComponentRegistry& reg) {
  using namespace Minigames::MagicianTent;
  // Unlike the carpet store's manager, this one binds no flagName or flagValue, so those names
  // cannot be set on it from a scene.
  reg.Type<MagicianTentManager>("MagicianTentManager")
      .Field("fakeScreen", &MagicianTentManager::fakeScreen)
      .Field("targetScene", &MagicianTentManager::targetScene)
      .Field("targetPosition", &MagicianTentManager::targetPosition)
      .Field("beginFlipped", &MagicianTentManager::beginFlipped)
      .Field("pauseMenu", &MagicianTentManager::pauseMenu)
      .Field("minigameCompleteFanfare", &MagicianTentManager::minigameCompleteFanfare);
  // fadeTime and fadeLoops appear again on TentObject. The two entries are independent, and a
  // change to one class's fade settings leaves the other's alone.
  reg.Type<ScrollObject>("ScrollObject")
      .Field("fadedMaterial", &ScrollObject::fadedMaterial)
      .Field("defaultMaterial", &ScrollObject::defaultMaterial)
      .Field("fadeTime", &ScrollObject::fadeTime)
      .Field("fadeLoops", &ScrollObject::fadeLoops);
  // ClickObject is bound for use by name. The scripted search does not call it: it steers the
  // cursor over the object and presses Confirm, so it goes through the same input as a player.
  reg.Type<TentObject>("TentObject")
      .Field("targetObject", &TentObject::targetObject)
      .Field("highlightMaterial", &TentObject::highlightMaterial)
      .Field("fadeTime", &TentObject::fadeTime)
      .Field("fadeLoops", &TentObject::fadeLoops)
      .Method("ClickObject", &TentObject::ClickObject);
  reg.Type<MagicianTentCursorBehaviour>("MagicianTentCursorBehaviour");
  // Objects and background each have their own speed and bounds. Take care to keep a name from one
  // group off a member of the other, as the compiler cannot tell them apart by name.
  reg.Type<MagicianTentMobileVersion>("MagicianTentMobileVersion")
      .Field("objectContainer", &MagicianTentMobileVersion::objectContainer)
      .Field("background", &MagicianTentMobileVersion::background)
      .Field("objectMovementSpeed", &MagicianTentMobileVersion::objectMovementSpeed)
      .Field("backgroundMovementSpeed", &MagicianTentMobileVersion::backgroundMovementSpeed)
      .Field("objectBounds", &MagicianTentMobileVersion::objectBounds)
      .Field("backgroundBounds", &MagicianTentMobileVersion::backgroundBounds);
}

}  // namespace

// Called last by RegisterMinigameTypes, once the shared components are in. The two helpers do not
// depend on each other; both write into the registry passed by reference.
void RegisterPlazaMinigameTypes() {
  engine::ComponentRegistry& reg = engine::Registry();
  RegisterCarpetStore(reg);
  RegisterMagicianTent(reg);
  // Registers the scripted steps along with the types they look for in the world, so one is not
  // present without the other.
  Minigames::RegisterPlazaAutomation();
}

}  // namespace fennow
