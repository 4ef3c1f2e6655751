/*
 * Connects names used in data with the C++ components of the world, and defines how the two nested
 * structures of a multi-character conversation are read, remapped and written. The conversation
 * codec hands its list to the vector codec, which in turn relies on the codec for a single step.
 * Both specialisations stand before the registration function because a specialisation must be
 * declared before anything instantiates it. RegisterWorldTypes then adds the types to the shared
 * registry group by group: interaction, player and map, with the world's automation last.
 */
#include "engine/path/bezier_path.h"
#include "engine/scene/registry.h"
#include "src/game.h"
#include "src/world/automation.h"
#include "src/world/map/map_base.h"
#include "src/world/map/map_location.h"
#include "engine/render/sprite_renderer.h"
#include "src/world/interaction/description_object.h"
#include "src/world/interaction/dialogue_object.h"
#include "src/world/interaction/interaction_icon.h"
#include "src/world/interaction/interaction_manager.h"
#include "src/world/interaction/level_transition.h"
#include "src/world/interaction/map_spot.h"
#include "src/world/interaction/multi_target_dialogue.h"

// One step of a multi-character conversation: {"DialogueId": "...", "Target": "Path/To/Speaker"}.
template <>
struct engine::FieldCodec<fennow::Interaction::MultiTargetDialogueSentence> {
  // Anything but an object is reported as a type error and leaves the output untouched. Members
  // are fetched by key, so their order in the data does not matter.
  static void Read(const DataReader& in, fennow::Interaction::MultiTargetDialogueSentence& out) {
    if (!in.IsObject()) return in.TypeError("an object with DialogueId and Target");
    FieldCodec<std::string>::Read(in.Member("DialogueId"), out.DialogueId);
    FieldCodec<Ref<fennow::Interaction::DialogueObject>>::Read(in.Member("Target"), out.Target);
  }
  // Only Target refers to another object, so it alone goes through the clone map; DialogueId is
  // plain text and stays the same in a copy.
  static void Remap(fennow::Interaction::MultiTargetDialogueSentence& v, const CloneMap& map) {
    FieldCodec<Ref<fennow::Interaction::DialogueObject>>::Remap(v.Target, map);
  }
  // Uses the same two keys as Read, so written data can be read back. A key changed in one has to
  // change in the other, and each Key call must be followed by exactly one value.
  static void Write(const fennow::Interaction::MultiTargetDialogueSentence& v, DataWriter& w) {
    w.BeginObject();
    w.Key("DialogueId");
    w.String(v.DialogueId);
    w.Key("Target");
    FieldCodec<Ref<fennow::Interaction::DialogueObject>>::Write(v.Target, w);
    w.EndObject();
  }
};

// A multi-character conversation: {"Name": "...", "sentences": [steps]}.
template <>
struct engine::FieldCodec<fennow::Interaction::MultiTargetDialogueDictionary> {
  // The outer object is checked here, while each entry of the list is checked by the step codec
  // above, so a malformed step is reported at its own level.
  static void Read(const DataReader& in, fennow::Interaction::MultiTargetDialogueDictionary& out) {
    if (!in.IsObject()) return in.TypeError("an object with Name and sentences");
    FieldCodec<std::string>::Read(in.Member("Name"), out.Name);
    FieldCodec<std::vector<fennow::Interaction::MultiTargetDialogueSentence>>::Read(in.Member("sentences"),
                                                                                    out.sentences);
  }
  // Steps are visited by reference because Remap edits them in place; looping over copies would
  // leave the stored targets unchanged. An empty list needs no work.
  static void Remap(fennow::Interaction::MultiTargetDialogueDictionary& v, const CloneMap& map) {
    for (auto& s : v.sentences) FieldCodec<fennow::Interaction::MultiTargetDialogueSentence>::Remap(s, map);
  }
  // A conversation named "a" with one step "x" comes out as an object with Name "a" and a
  // sentences array holding one object, whose DialogueId is "x" and whose Target is written by the
  // reference codec.
  static void Write(const fennow::Interaction::MultiTargetDialogueDictionary& v, DataWriter& w) {
    w.BeginObject();
    w.Key("Name");
    w.String(v.Name);
    w.Key("sentences");
    FieldCodec<std::vector<fennow::Interaction::MultiTargetDialogueSentence>>::Write(v.sentences, w);
    w.EndObject();
  }
};
#include "src/world/player/player_animator.h"
#include "src/world/player/player_bezier_movement.h"
#include "src/world/player/player_controller.h"
#include "src/world/player/player_dust_clouds.h"
#include "src/world/player/player_movement.h"
#include "src/world/player/player_walk_to.h"

namespace fennow {

// The strings are the names data uses, and they are independent of the C++ identifiers. A member
// can be renamed in code while its string stays, but changing a string cuts off data that still
// uses the old one. The using directives add up through the function, so a type name present in
// two of these namespaces would become ambiguous further down.
void RegisterWorldTypes() {
  using namespace Interaction;
  // Held by reference, so that the entries land in the shared registry and not in a local copy.
  engine::ComponentRegistry& reg = engine::Registry();

  reg.Type<InteractionManager>("InteractionManager")
      .Method("StartedInteraction", &InteractionManager::StartedInteraction)
      .Method("FinishedInteraction", &InteractionManager::FinishedInteraction);
  reg.Type<InteractionIcon>("InteractionIcon")
      .Field("focusTweenMono", &InteractionIcon::focusTweenMono)
      .Field("availableTweenMono", &InteractionIcon::availableTweenMono)
      .Method("HideIcon", &InteractionIcon::HideIcon);
  // This type and the four interaction types after it each list OnInteractionStart and
  // OnInteractionEnd themselves, since no registration here names a base to take them from. A new
  // interaction type needs both lines too.
  reg.Type<DescriptionObject>("DescriptionObject")
      .Field("OnInteractionStart", &DescriptionObject::OnInteractionStart)
      .Field("OnInteractionEnd", &DescriptionObject::OnInteractionEnd)
      .Field("id", &DescriptionObject::id)
      .Field("bubbleAnchorPoint", &DescriptionObject::bubbleAnchorPoint)
      .Method("SetId", &DescriptionObject::SetId)
      .Method("HideInterationIcon", &DescriptionObject::HideInterationIcon);
  reg.Type<DialogueObject>("DialogueObject")
      .Field("OnInteractionStart", &DialogueObject::OnInteractionStart)
      .Field("OnInteractionEnd", &DialogueObject::OnInteractionEnd)
      .Field("DialogueID", &DialogueObject::DialogueID)
      .Field("showName", &DialogueObject::showName)
      .Field("fileName", &DialogueObject::fileName)
      .Field("idleAnimationTrigger", &DialogueObject::idleAnimationTrigger)
      .Field("talkAnimationTrigger", &DialogueObject::talkAnimationTrigger)
      .Field("bubbleAnchorPoint", &DialogueObject::bubbleAnchorPoint)
      .Field("textSpeedMultiplier", &DialogueObject::textSpeedMultiplier)
      .Field("isFriend", &DialogueObject::isFriend)
      .Method("StartDialogueWithID", &DialogueObject::StartDialogueWithID)
      .Method("HideInterationIcon", &DialogueObject::HideInterationIcon);
  // The facing flag is beginFlipped here but flippedAtTarget on MapLocation, although targetScene
  // and targetPosition match, so settings cannot be copied between the two unchanged.
  reg.Type<LevelTransition>("LevelTransition")
      .Field("OnInteractionStart", &LevelTransition::OnInteractionStart)
      .Field("OnInteractionEnd", &LevelTransition::OnInteractionEnd)
      .Field("targetScene", &LevelTransition::targetScene)
      .Field("targetPosition", &LevelTransition::targetPosition)
      .Field("beginFlipped", &LevelTransition::beginFlipped);
  reg.Type<MapSpot>("MapSpot")
      .Field("OnInteractionStart", &MapSpot::OnInteractionStart)
      .Field("OnInteractionEnd", &MapSpot::OnInteractionEnd);
  // Spelling matters: dialogueId here, DialogueID on DialogueObject and DialogueId inside a
  // conversation step are three different names.
  reg.Type<MultiTargetDialogue>("MultiTargetDialogue")
      .Field("OnInteractionStart", &MultiTargetDialogue::OnInteractionStart)
      .Field("OnInteractionEnd", &MultiTargetDialogue::OnInteractionEnd)
      .Field("dialogueId", &MultiTargetDialogue::dialogueId)
      .Field("targetList", &MultiTargetDialogue::targetList)
      .Field("dialogues", &MultiTargetDialogue::dialogues)
      .Method("SetId", &MultiTargetDialogue::SetId)
      .Method("StartDialogueWithID", &MultiTargetDialogue::StartDialogueWithID);
  using namespace Player;

  // Data can start the hero stopped by setting movementEnabled to false, as ReadInput checks it on
  // every physics step. The axes and the sprint state are rebuilt each step and are not exposed.
  reg.Type<PlayerController>("PlayerController")
      .Field("movementEnabled", &PlayerController::movementEnabled)
      .Field("IsInMultiTargetDialogue", &PlayerController::IsInMultiTargetDialogue);
  // followSpline has to be set before Start, which fetches the PlayerBezierMovement only when the
  // flag is on. Switched on later, it would drop vertical input without following any curve.
  reg.Type<PlayerMovement>("PlayerMovement")
      .Field("maximumSpeed", &PlayerMovement::maximumSpeed)
      .Field("sprintSpeed", &PlayerMovement::sprintSpeed)
      .Field("acceleration", &PlayerMovement::acceleration)
      .Field("deacceleration", &PlayerMovement::deacceleration)
      .Field("verticalSpeedMultiplier", &PlayerMovement::verticalSpeedMultiplier)
      .Field("followSpline", &PlayerMovement::followSpline)
      .Field("multiplySpeedByScale", &PlayerMovement::multiplySpeedByScale);
  // With no spline assigned, the curve step returns before touching the hero. A rotationSpeed of 0
  // keeps his angle while his height still follows the curve.
  reg.Type<PlayerBezierMovement>("PlayerBezierMovement")
      .Field("spline", &PlayerBezierMovement::spline)
      .Field("deltaY", &PlayerBezierMovement::deltaY)
      .Field("rotationSpeed", &PlayerBezierMovement::rotationSpeed);
  // The two Finish methods are registered so that animation events can reach them by name. The
  // three blend trees are public in the class but are not exposed here, so they keep what code
  // gives them.
  reg.Type<PlayerAnimator>("PlayerAnimator")
      .Field("directionalDeadzone", &PlayerAnimator::directionalDeadzone)
      .Field("isMovingParameter", &PlayerAnimator::isMovingParameter)
      .Field("minimumShyRadius", &PlayerAnimator::minimumShyRadius)
      .Field("timeRangeToToggleShyIdleAnimation", &PlayerAnimator::timeRangeToToggleShyIdleAnimation)
      .Method("SetAnimatorTrigger", &PlayerAnimator::SetAnimatorTrigger)
      .Method("ResetAnimatorTrigger", &PlayerAnimator::ResetAnimatorTrigger)
      .Method("FinishIdleToWalkTransition", &PlayerAnimator::FinishIdleToWalkTransition)
      .Method("FinishWalkToIdleTransition", &PlayerAnimator::FinishWalkToIdleTransition);
  // With the default values at most two clouds exist at once: waits last at least 0.25 seconds and
  // a cloud lasts 0.3, so the first is gone before a third can appear at 0.5.
  reg.Type<PlayerDustClouds>("PlayerDustClouds")
      .Field("spawnDY", &PlayerDustClouds::spawnDY)
      .Field("verticalDustCloud", &PlayerDustClouds::verticalDustCloud)
      .Field("horizontalDustCloud", &PlayerDustClouds::horizontalDustCloud)
      .Field("minimumTimeToDust", &PlayerDustClouds::minimumTimeToDust)
      .Field("maximumTimeToDust", &PlayerDustClouds::maximumTimeToDust)
      .Field("cloudLifetime", &PlayerDustClouds::cloudLifetime);
  // WalkTo reads bezierDestination when isInBezierScene is set and RelativeDestination otherwise.
  // It is left out of the methods here, so code that needs its wait handle calls it directly.
  reg.Type<PlayerWalkTo>("PlayerWalkTo")
      .Field("isInBezierScene", &PlayerWalkTo::isInBezierScene)
      .Field("RelativeDestination", &PlayerWalkTo::RelativeDestination)
      .Field("bezierDestination", &PlayerWalkTo::bezierDestination)
      .Field("speed", &PlayerWalkTo::speed)
      .Field("flipOnWalkEnd", &PlayerWalkTo::flipOnWalkEnd)
      .Method("SetPositionFromFennow", &PlayerWalkTo::SetPositionFromFennow)
      .Method("MoveFennowToDestination", &PlayerWalkTo::MoveFennowToDestination);

  using namespace Map;
  reg.Type<MapBase>("MapBase")
      .Field("unselectedOpacity", &MapBase::unselectedOpacity)
      .Field("selectedTweenTime", &MapBase::selectedTweenTime)
      .Field("markerTweenSpeed", &MapBase::markerTweenSpeed)
      .Field("markerTweenType", &MapBase::markerTweenType)
      .Field("locationsObject", &MapBase::locationsObject)
      .Field("marker", &MapBase::marker)
      .Field("decorations", &MapBase::decorations)
      .Method("TweenInAndOpenMap", &MapBase::TweenInAndOpenMap)
      .Method("TweenOutAndCloseMap", &MapBase::TweenOutAndCloseMap)
      .Method("PopulateVisitableLocations", &MapBase::PopulateVisitableLocations);
  // Names belong to their type, so decorations can appear both here and on MapBase. The four
  // direction fields are independent entries: registering them does not make one location's right
  // imply another's left.
  reg.Type<MapLocation>("MapLocation")
      .Field("areaName", &MapLocation::areaName)
      .Field("targetScene", &MapLocation::targetScene)
      .Field("targetPosition", &MapLocation::targetPosition)
      .Field("flippedAtTarget", &MapLocation::flippedAtTarget)
      .Field("relativeMarkerPosition", &MapLocation::relativeMarkerPosition)
      .Field("decorations", &MapLocation::decorations)
      .Field("left", &MapLocation::left)
      .Field("right", &MapLocation::right)
      .Field("up", &MapLocation::up)
      .Field("down", &MapLocation::down)
      .Field("unvisitedOpacity", &MapLocation::unvisitedOpacity);
  // This type and the next are registered by name alone, with no fields or methods offered to
  // data.
  reg.Type<MapLocationName>("MapLocationName");
  reg.Type<MapCloseButton>("MapCloseButton");

  // World is looked up from fennow here, so this is not the engine::World used elsewhere to find
  // objects.
  World::RegisterWorldAutomation();
}

}  // namespace fennow
