// The scene names of the market-day minigames: the coffee cart, Wren's stall and the stamps.

#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/path/bezier_path.h"
#include "engine/render/camera.h"
#include "engine/render/render_fields.h"
#include "engine/scene/registry.h"
#include "src/minigames/coffee_cart/coffe_cart_player_audio.h"
#include "src/minigames/coffee_cart/coffee_cart.h"
#include "src/minigames/coffee_cart/coffee_cart_minigame_manager.h"
#include "src/minigames/coffee_cart/coffee_customer.h"
#include "src/minigames/coffee_cart/coffee_minigame_player_controller.h"
#include "src/minigames/coffee_cart/direction8_movement.h"
#include "src/minigames/common/linear_load_indicator.h"
#include "src/minigames/common/simulated_cursos_manager.h"
#include "src/minigames/market_automation.h"
#include "src/minigames/stall/puzzle_grid.h"
#include "src/minigames/stall/stall_hints.h"
#include "src/minigames/stall/stall_piece.h"
#include "src/minigames/stall/stall_piece_picker.h"
#include "src/minigames/stall/stall_space_controller.h"
#include "src/minigames/stall/wren_stall_cursor_behaviour.h"
#include "src/minigames/stall/wren_stall_manager.h"
#include "src/minigames/stamp_puzzle/puzzle_stamp.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle_cursor_behaviour.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle_manager.h"

namespace fennow {

namespace {

// Ties each scene name to a C++ member through a pointer. Renaming a member without its pointer
// stops the build, but a changed string still compiles and simply no longer matches what scenes
// use, so the strings are the part to leave alone.
void RegisterCoffeeCart(engine::ComponentRegistry& reg) {
  using namespace Minigames::CoffeeCart;
  // The calls hang on what Type returns, so each Field up to the semicolon belongs to this
  // manager. A pair placed after it would need a Type call of its own.
  reg.Type<CoffeeCartMinigameManager>("CoffeeCartMinigameManager")
      .Field("flagName", &CoffeeCartMinigameManager::flagName)
      .Field("flagValue", &CoffeeCartMinigameManager::flagValue)
      .Field("targetScene", &CoffeeCartMinigameManager::targetScene)
      .Field("targetPosition", &CoffeeCartMinigameManager::targetPosition)
      .Field("beginFlipped", &CoffeeCartMinigameManager::beginFlipped)
      .Field("splines", &CoffeeCartMinigameManager::splines)
      .Field("spawnableCustomers", &CoffeeCartMinigameManager::spawnableCustomers)
      .Field("customerSpawnCooldown", &CoffeeCartMinigameManager::customerSpawnCooldown)
      .Field("customerStartingX", &CoffeeCartMinigameManager::customerStartingX)
      .Field("customerStartingY", &CoffeeCartMinigameManager::customerStartingY)
      .Field("player", &CoffeeCartMinigameManager::player)
      .Field("totalCustomers", &CoffeeCartMinigameManager::totalCustomers);
  // Loader has a capital in the string because the member is spelled that way. The names here
  // follow the C++ spelling letter for letter, and a new one should too.
  reg.Type<CoffeeCart>("CoffeeCart")
      .Field("coffeeWaitingTime", &CoffeeCart::coffeeWaitingTime)
      .Field("Loader", &CoffeeCart::Loader)
      .Method("MakeCoffeeSequence", &CoffeeCart::MakeCoffeeSequence);
  // Data goes through Field and functions through Method. HandleSplineCompletion and
  // WalkOutSequence can therefore be reached by name, and a search for C++ callers alone does not
  // show whether they are in use.
  reg.Type<CoffeeCustomer>("CoffeeCustomer")
      .Field("speed", &CoffeeCustomer::speed)
      .Method("HandleSplineCompletion", &CoffeeCustomer::HandleSplineCompletion)
      .Method("WalkOutSequence", &CoffeeCustomer::WalkOutSequence);
  // PauseMovement and MinigameEnded are bound as names too, so changing their signatures affects
  // this chain as well as direct callers.
  reg.Type<CoffeeMinigamePlayerController>("CoffeeMinigamePlayerController")
      .Field("CoffeeStand", &CoffeeMinigamePlayerController::CoffeeStand)
      .Field("placeholderInteractionIcon", &CoffeeMinigamePlayerController::placeholderInteractionIcon)
      .Method("PauseMovement", &CoffeeMinigamePlayerController::PauseMovement)
      .Method("MinigameEnded", &CoffeeMinigamePlayerController::MinigameEnded);
  // One field name may stand under several types: camera is bound here and again on
  // CursorMovement, each through its own class, so neither replaces the other.
  reg.Type<Direction8Movement>("Direction8Movement")
      .Field("camera", &Direction8Movement::camera)
      .Field("objectSpeed", &Direction8Movement::objectSpeed);
  // Scenes must use this spelling, with a single e in Coffe. Correcting the class name alone is
  // harmless, but correcting the string would part the component from its scene name.
  reg.Type<CoffeCartPlayerAudio>("CoffeCartPlayerAudio").Method("playStepAudio", &CoffeCartPlayerAudio::playStepAudio);
}

// The using directive stays inside the function, so the stall's short class names do not spill
// into the other registrars, which open their own namespaces in the same way.
void RegisterStall(engine::ComponentRegistry& reg) {
  using namespace Minigames::Stall;
  // The Type call registers the class by itself. With nothing chained to it, no member is bound by
  // name; a setting added to the class later needs a Field here before a scene can fill it.
  reg.Type<StallSpaceController>("StallSpaceController");
  reg.Type<StallBorder>("StallBorder");
  // The settings come in horizontal and vertical pairs. When copying a line, change both the
  // string and the pointer: a horizontal name left beside a vertical member of the same type still
  // compiles and would fill the wrong one.
  reg.Type<PuzzleGrid>("PuzzleGrid")
      .Field("stallSpace", &PuzzleGrid::stallSpace)
      .Field("puzzleWidth", &PuzzleGrid::puzzleWidth)
      .Field("puzzleHeight", &PuzzleGrid::puzzleHeight)
      .Field("horizontalPadding", &PuzzleGrid::horizontalPadding)
      .Field("verticalPadding", &PuzzleGrid::verticalPadding)
      .Field("horizontalBias", &PuzzleGrid::horizontalBias)
      .Field("verticalBias", &PuzzleGrid::verticalBias)
      .Field("pointScale", &PuzzleGrid::pointScale);
  // pieceType is bound here and again on HintPieceController through separate pointers, so a
  // rename on one side does not carry over to the other.
  reg.Type<StallPiece>("StallPiece")
      .Field("rotationTime", &StallPiece::rotationTime)
      .Field("resetPositionTime", &StallPiece::resetPositionTime)
      .Field("returnSoundMinimumDistance", &StallPiece::returnSoundMinimumDistance)
      .Field("pieceType", &StallPiece::pieceType)
      .Method("RotateInDirection", &StallPiece::RotateInDirection)
      .Method("blockPiece", &StallPiece::blockPiece);
  // The x and y entries are not in matching order: initialYPosition comes after both separations.
  // Each string belongs to the pointer beside it, so go by the pair and not by its place in the
  // list.
  reg.Type<StallPiecePicker>("StallPiecePicker")
      .Field("pieces", &StallPiecePicker::pieces)
      .Field("piecesPerRow", &StallPiecePicker::piecesPerRow)
      .Field("initialXPosition", &StallPiecePicker::initialXPosition)
      .Field("xSeparation", &StallPiecePicker::xSeparation)
      .Field("ySeparation", &StallPiecePicker::ySeparation)
      .Field("initialYPosition", &StallPiecePicker::initialYPosition)
      .Field("piecesScale", &StallPiecePicker::piecesScale)
      .Field("fadeIntensity", &StallPiecePicker::fadeIntensity);
  // maxAlpha is listed before minAlpha. Nothing here checks that one is the larger; the
  // registration only links names to members.
  reg.Type<HintPieceController>("HintPieceController")
      .Field("pieceType", &HintPieceController::pieceType)
      .Field("fadeTime", &HintPieceController::fadeTime)
      .Field("maxAlpha", &HintPieceController::maxAlpha)
      .Field("minAlpha", &HintPieceController::minAlpha)
      .Field("fadeLoops", &HintPieceController::fadeLoops);
  // ShowHint and TurnOff are reachable by name, so look through the scenes as well as the C++
  // callers before renaming or removing either.
  reg.Type<StallHintController>("StallHintController")
      .Field("hintPieces", &StallHintController::hintPieces)
      .Field("firstHintTimer", &StallHintController::firstHintTimer)
      .Field("nextHintsTimer", &StallHintController::nextHintsTimer)
      .Field("hintButton", &StallHintController::hintButton)
      .Method("ShowHint", &StallHintController::ShowHint)
      .Method("TurnOff", &StallHintController::TurnOff);
  reg.Type<WrenStallCursorBehaviour>("WrenStallCursorBehaviour")
      .Field("stall", &WrenStallCursorBehaviour::stall)
      .Field("piecesController", &WrenStallCursorBehaviour::piecesController)
      .Field("pickPieceTime", &WrenStallCursorBehaviour::pickPieceTime)
      .Method("RotatePiece", &WrenStallCursorBehaviour::RotatePiece);
  // The names from flagName to beginFlipped recur on the coffee cart and stamp managers, yet each
  // class binds them afresh. Dropping one here would take that name from this manager alone.
  reg.Type<WrenStallManager>("WrenStallManager")
      .Field("flagName", &WrenStallManager::flagName)
      .Field("flagValue", &WrenStallManager::flagValue)
      .Field("targetScene", &WrenStallManager::targetScene)
      .Field("targetPosition", &WrenStallManager::targetPosition)
      .Field("beginFlipped", &WrenStallManager::beginFlipped)
      .Field("piecePicker", &WrenStallManager::piecePicker)
      .Field("hintController", &WrenStallManager::hintController)
      .Field("cursorManager", &WrenStallManager::cursorManager)
      .Field("minigameCompleteFanfare", &WrenStallManager::minigameCompleteFanfare);
  // Registered by name only, so there is nothing on it for a scene to set.
  reg.Type<WrenStallScalerHandler>("WrenStallScalerHandler");
}

void RegisterStamps(engine::ComponentRegistry& reg) {
  using namespace Minigames::Stamps;
  // The registrar sees a string and a pointer and cannot compare the two, so a material's name set
  // beside another material's member goes unnoticed until the stamp is drawn with the wrong one.
  reg.Type<PuzzleStamp>("PuzzleStamp")
      .Field("defaultMaterial", &PuzzleStamp::defaultMaterial)
      .Field("hoverMaterial", &PuzzleStamp::hoverMaterial)
      .Field("selectedMaterial", &PuzzleStamp::selectedMaterial)
      .Field("neighborMaterial", &PuzzleStamp::neighborMaterial)
      .Field("fadeMaterial", &PuzzleStamp::fadeMaterial)
      .Field("colliderHorizontalMargin", &PuzzleStamp::colliderHorizontalMargin)
      .Field("colliderVerticalMargin", &PuzzleStamp::colliderVerticalMargin);
  // xSlideAmmount and ySlideAmmount have a double m in both the string and the member. The member
  // could be respelled with its pointer, but the string must stay as scenes have it. The two are
  // also split by onlyNeighborsAllowed, which is easy to miss when editing them together.
  reg.Type<StampPuzzle>("StampPuzzle")
      .Field("stampTemplate", &StampPuzzle::stampTemplate)
      .Field("puzzleSprites", &StampPuzzle::puzzleSprites)
      .Field("puzzleWidth", &StampPuzzle::puzzleWidth)
      .Field("xStartPosition", &StampPuzzle::xStartPosition)
      .Field("yStartPosition", &StampPuzzle::yStartPosition)
      .Field("xMargin", &StampPuzzle::xMargin)
      .Field("yMargin", &StampPuzzle::yMargin)
      .Field("xSlideAmmount", &StampPuzzle::xSlideAmmount)
      .Field("onlyNeighborsAllowed", &StampPuzzle::onlyNeighborsAllowed)
      .Field("ySlideAmmount", &StampPuzzle::ySlideAmmount);
  reg.Type<StampPuzzleCursorBehaviour>("StampPuzzleCursorBehaviour")
      .Field("swapTime", &StampPuzzleCursorBehaviour::swapTime);
  // EndMingame is the spelling to use when calling by name; MinigameEnded on the coffee cart's
  // player controller and EndMinigame on the gears manager are different names for other classes.
  reg.Type<StampPuzzleManager>("StampPuzzleManager")
      .Field("flagName", &StampPuzzleManager::flagName)
      .Field("flagValue", &StampPuzzleManager::flagValue)
      .Field("targetScene", &StampPuzzleManager::targetScene)
      .Field("targetPosition", &StampPuzzleManager::targetPosition)
      .Field("beginFlipped", &StampPuzzleManager::beginFlipped)
      .Field("puzzleManagers", &StampPuzzleManager::puzzleManagers)
      .Field("cursor", &StampPuzzleManager::cursor)
      .Field("dialogueBubblePosition", &StampPuzzleManager::dialogueBubblePosition)
      .Field("dialogueDelay", &StampPuzzleManager::dialogueDelay)
      .Field("slideOutTime", &StampPuzzleManager::slideOutTime)
      .Field("slideInTime", &StampPuzzleManager::slideInTime)
      .Method("EndMingame", &StampPuzzleManager::EndMingame);
}

}  // namespace

// RegisterMinigameTypes calls this after it has registered the shared components, among them
// LinearLoadIndicator and SimulatedCursosManager. Those must not be registered again here,
// although their headers are included.
void RegisterMarketMinigameTypes() {
  // Kept as a reference so the helpers fill the registry that the engine hands out; a copy would
  // take the registrations with it when this function returns.
  engine::ComponentRegistry& reg = engine::Registry();
  RegisterCoffeeCart(reg);
  RegisterStall(reg);
  RegisterStamps(reg);
  // Adding the script steps here means that whoever registers the market types gets the steps as
  // well, with no second call to remember. The qualifier is needed because the function lives in
  // Minigames, one namespace further in.
  Minigames::RegisterMarketAutomation();
}

}  // namespace fennow
