/*
 * Gives the engine the names by which scenes refer to minigame components, and makes sure the
 * physics layers those games need exist. RegisterMinigameTypes is the single way in: it names the
 * layers, registers the shared components and the gears game, then hands over to the market and
 * plaza registrars, which add their own types and script steps. All of them write into the one
 * registry returned by engine::Registry().
 */
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/render_fields.h"
#include "engine/ui/button.h"
#include "engine/scene/registry.h"
#include "src/game.h"
#include "src/minigames/common/cursor_movement.h"
#include "src/minigames/common/linear_load_indicator.h"
#include "src/minigames/common/minigame_instructions.h"
#include "src/minigames/common/minigame_placeholder.h"
#include "src/minigames/common/radial_load_indicator.h"
#include "src/minigames/common/simulated_cursos_manager.h"
#include "src/minigames/gears/gear_behaviour.h"
#include "src/minigames/gears/gear_hint.h"
#include "src/minigames/gears/gear_point.h"
#include "src/minigames/gears/gears_cursor_behaviour.h"
#include "src/minigames/gears/gears_minigame_manager.h"

namespace fennow {

namespace {
// The layers the minigames' physics queries look on: "Stamp" (gears, stamps, picnic items),
// "UI" (their buttons) and "TransparentFX" (pointers and effects that must not block a touch),
// at their usual numbers unless a number is taken.
void NameMinigameLayers() {
  // Handled in this order, so a name placed early can occupy a slot that a later one would have
  // fallen back to.
  static const std::pair<int, const char*> kLayers[] = {{1, "TransparentFX"}, {5, "UI"}, {8, "Stamp"}};
  for (const auto& [number, name] : kLayers) {
    bool named = false;
    // Looks through all layers, 0 included, so a name already given anywhere is kept where it is.
    // This also makes a second call change nothing.
    for (int i = 0; i < engine::kLayerCount; ++i) named = named || engine::Layers::Name(i) == name;
    if (named) continue;
    // -1 marks the preferred number as taken by another name and starts the search that follows.
    int at = engine::Layers::Name(number).empty() ? number : -1;
    // Takes the lowest unnamed layer, starting at 1 so that layer 0 is never given away. If 8 is
    // taken, 1 to 5 are named and 6 is free, "Stamp" lands on 6. Code should therefore find these
    // layers by name, not by number.
    for (int i = 1; at < 0 && i < engine::kLayerCount; ++i)
      if (engine::Layers::Name(i).empty()) at = i;
    // With no free layer at is still -1, and the name is skipped without an error.
    if (at > 0) engine::Layers::SetName(at, name);
  }
}
}  // namespace

// Declared by hand, so the signature and namespace must match the definition; a mismatch shows up
// only when linking. Both declarations stay outside the unnamed namespace, which would turn them
// into different functions local to this file.
void RegisterMarketMinigameTypes();  // register_market_minigames.cpp
void RegisterPlazaMinigameTypes();   // register_plaza_minigames.cpp

// A new minigame component has to be registered here or in one of the two registrars called at the
// end, or scenes cannot name it.
void RegisterMinigameTypes() {
  using namespace Minigames;
  using namespace Minigames::Gears;
  engine::ComponentRegistry& reg = engine::Registry();
  // Works on layers that may already be named, and only fills in those that are missing.
  NameMinigameLayers();

  // These shared components are registered once, here, for all the minigames; the market and plaza
  // registrars leave them out.
  reg.Type<MinigameInstructions>("MinigameInstructions")
      .Field("buttonTimer", &MinigameInstructions::buttonTimer)
      .Field("slideOutTime", &MinigameInstructions::slideOutTime)
      .Field("slideOutTarget", &MinigameInstructions::slideOutTarget)
      .Field("minigame", &MinigameInstructions::minigame);
  // stopCursorMovement and setCursorMode start with a small letter, unlike most bound methods. The
  // string has to keep the case of the member.
  reg.Type<CursorMovement>("CursorMovement")
      .Field("camera", &CursorMovement::camera)
      .Field("cursorSpeed", &CursorMovement::cursorSpeed)
      .Field("cursorMode", &CursorMovement::cursorMode)
      .Method("stopCursorMovement", &CursorMovement::stopCursorMovement)
      .Method("setCursorMode", &CursorMovement::setCursorMode);
  // Cursos is the spelling in the class, the header and the scene name alike, so the string must
  // not be corrected on its own.
  reg.Type<SimulatedCursosManager>("SimulatedCursosManager")
      .Field("cursorEnabled", &SimulatedCursosManager::cursorEnabled)
      .Field("isActive", &SimulatedCursosManager::isActive)
      .Field("simulatedCursor", &SimulatedCursosManager::simulatedCursor)
      .Field("cursorMovement", &SimulatedCursosManager::cursorMovement)
      .Method("toggleCursorAvailability", &SimulatedCursosManager::toggleCursorAvailability);
  // pauseTimer and playTimer differ in case from the three methods before them, so copy the names
  // exactly when calling them.
  reg.Type<RadialLoadIndicator>("RadialLoadIndicator")
      .Field("loadTime", &RadialLoadIndicator::loadTime)
      .Method("ActivateLoadIndicator", &RadialLoadIndicator::ActivateLoadIndicator)
      .Method("ActivateTimerIndicator", &RadialLoadIndicator::ActivateTimerIndicator)
      .Method("StopTimerIndicator", &RadialLoadIndicator::StopTimerIndicator)
      .Method("pauseTimer", &RadialLoadIndicator::pauseTimer)
      .Method("playTimer", &RadialLoadIndicator::playTimer);
  // Shares loadTime and ActivateLoadIndicator with the radial indicator by name only. It binds no
  // timer methods, so a scene cannot swap one for the other where those are called.
  reg.Type<LinearLoadIndicator>("LinearLoadIndicator")
      .Field("loadTime", &LinearLoadIndicator::loadTime)
      .Field("maxLength", &LinearLoadIndicator::maxLength)
      .Method("ActivateLoadIndicator", &LinearLoadIndicator::ActivateLoadIndicator);
  // Binds the same flag and target names as the real managers, but on its own class.
  reg.Type<MinigamePlaceholder>("MinigamePlaceholder")
      .Field("flagName", &MinigamePlaceholder::flagName)
      .Field("flagValue", &MinigamePlaceholder::flagValue)
      .Field("targetScene", &MinigamePlaceholder::targetScene)
      .Field("targetPosition", &MinigamePlaceholder::targetPosition)
      .Field("beginFlipped", &MinigamePlaceholder::beginFlipped);

  // Where other managers bind a single flagValue, this one has completedFlagValue and
  // exitFlagValue. A scene that sets flagValue here would find no such field.
  reg.Type<GearsMinigameManager>("GearsMinigameManager")
      .Field("cursorManager", &GearsMinigameManager::cursorManager)
      .Field("dialogueBubblePosition", &GearsMinigameManager::dialogueBubblePosition)
      .Field("flagName", &GearsMinigameManager::flagName)
      .Field("completedFlagValue", &GearsMinigameManager::completedFlagValue)
      .Field("exitFlagValue", &GearsMinigameManager::exitFlagValue)
      .Field("targetScene", &GearsMinigameManager::targetScene)
      .Field("targetPosition", &GearsMinigameManager::targetPosition)
      .Field("beginFlipped", &GearsMinigameManager::beginFlipped)
      .Field("maxMarginBetweenGears", &GearsMinigameManager::maxMarginBetweenGears)
      .Field("hintButton", &GearsMinigameManager::hintButton)
      .Field("exitButton", &GearsMinigameManager::exitButton)
      .Field("firstHintTimer", &GearsMinigameManager::firstHintTimer)
      .Field("onGoingHintTimer", &GearsMinigameManager::onGoingHintTimer)
      .Field("buttonsFadeTime", &GearsMinigameManager::buttonsFadeTime)
      .Field("minigameCompleteFanfare", &GearsMinigameManager::minigameCompleteFanfare)
      .Field("turningSpeed", &GearsMinigameManager::turningSpeed)
      .Method("TriggerHint", &GearsMinigameManager::TriggerHint)
      .Method("EndMinigame", &GearsMinigameManager::EndMinigame);
  reg.Type<GearBehaviour>("GearBehaviour")
      .Field("cursor", &GearBehaviour::cursor)
      .Field("gearType", &GearBehaviour::gearType)
      .Field("defaultMaterial", &GearBehaviour::defaultMaterial)
      .Field("invalidPointMaterial", &GearBehaviour::invalidPointMaterial);
  reg.Type<GearPoint>("GearPoint");
  // targetGear and space are bound on the hint itself, so each hint in a scene carries its own
  // pair.
  reg.Type<GearHint>("GearHint")
      .Field("targetGear", &GearHint::targetGear)
      .Field("space", &GearHint::space)
      .Field("playSoundOnFade", &GearHint::playSoundOnFade);
  reg.Type<GearsCursorBehaviour>("GearsCursorBehaviour")
      .Field("minigameManager", &GearsCursorBehaviour::minigameManager);
  // Both add their script steps along with their types, so this one function prepares scenes and
  // scripted runs together.
  RegisterMarketMinigameTypes();
  RegisterPlazaMinigameTypes();
}

}  // namespace fennow
