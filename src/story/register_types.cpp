/*
 * Enters the story's events and the intro in the component registry, giving each type a name and
 * listing the fields and methods that can be reached by name. These strings are the keys that
 * FindRegistered, SetRegisteredField and CallRegistered work with, so changing one also affects
 * whatever refers to it by name. A type has to be entered before such a lookup can find it.
 */
#include "engine/scene/registry.h"
#include "src/game.h"
#include "src/presentation/background/carpet_shake.h"
#include "src/story/events/carpet_shop.h"
#include "src/story/events/change_id_on_flag.h"
#include "src/story/events/coffee_cart.h"
#include "src/story/events/enable_game_object_on_flag.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "src/story/events/fennow_house.h"
#include "src/story/events/magician_tent.h"
#include "src/story/events/marketplace.h"
#include "src/story/events/plaza.h"
#include "src/story/events/post_minigame_dialogue.h"
#include "src/story/events/set_location_visited.h"
#include "src/story/events/west_forest.h"
#include "src/story/intro/intro_frame.h"
#include "src/story/intro/new_intro_cutscene.h"

namespace fennow {

void RegisterStoryTypes() {
  using namespace Events;
  // FindRegistered matches the end of a registered name, so a new type whose name ends in
  // DialogueCycler would also answer the lookups for that one.
  engine::ComponentRegistry& reg = engine::Registry();

  // The string is the key and the member pointer says where the value lives; renaming the C++
  // member does not alter the key as long as the string stays.
  reg.Type<EnableGameObjectOnFlag>("EnableGameObjectOnFlag")
      .Field("flagName", &EnableGameObjectOnFlag::flagName)
      .Field("defaultObject", &EnableGameObjectOnFlag::defaultObject)
      .Field("newObject", &EnableGameObjectOnFlag::newObject)
      .Method("toggleObjects", &EnableGameObjectOnFlag::toggleObjects);
  // The class lives in the EastForest namespace, yet its key is the bare class name, as for the
  // other types here.
  reg.Type<EastForest::ChangeIdOnFlag>("ChangeIdOnFlag")
      .Field("flagName", &EastForest::ChangeIdOnFlag::flagName)
      .Field("newId", &EastForest::ChangeIdOnFlag::newId)
      .Method("ChangeId", &EastForest::ChangeIdOnFlag::ChangeId);
  // Only public members can be listed, since this function takes their addresses from outside the
  // class; Check and OnFlagChange are private and stay out of reach by name.
  reg.Type<PostMinigameDialogue>("PostMinigameDialogue")
      .Field("minigameCompleteFlag", &PostMinigameDialogue::minigameCompleteFlag)
      .Field("postMinigameCompleteFlag", &PostMinigameDialogue::postMinigameCompleteFlag)
      .Field("postMinigameDialogueId", &PostMinigameDialogue::postMinigameDialogueId)
      .Field("setDialogueCycleAfterDialogue", &PostMinigameDialogue::setDialogueCycleAfterDialogue)
      .Method("setDialogueCycling", &PostMinigameDialogue::setDialogueCycling);
  // The value written, VISITED_VALUE, is a class constant and not a field, so a scene can choose
  // the flag but not the number.
  reg.Type<SetLocationVisited>("SetLocationVisited").Field("locationName", &SetLocationVisited::locationName);
  {
    using namespace FennowHouse;
    // Each block opens one namespace up to its closing brace, so class names from different areas
    // do not meet.
    reg.Type<FennowHouseBookEvent>("FennowHouseBookEvent")
        .Field("flagName", &FennowHouseBookEvent::flagName)
        .Field("noBookTable", &FennowHouseBookEvent::noBookTable)
        .Method("RemoveBook", &FennowHouseBookEvent::RemoveBook);
    reg.Type<FennowHouseDoorEvent>("FennowHouseDoorEvent")
        .Field("flagName", &FennowHouseDoorEvent::flagName)
        .Method("EnableDoor", &FennowHouseDoorEvent::EnableDoor);
    // Lists fields only, so CallRegistered would log an error and return false for it.
    reg.Type<InitialTutorialEvent>("InitialTutorialEvent")
        .Field("flagName", &InitialTutorialEvent::flagName)
        .Field("tutorialDuration", &InitialTutorialEvent::tutorialDuration)
        .Field("arrowKeys", &InitialTutorialEvent::arrowKeys)
        .Field("leftStick", &InitialTutorialEvent::leftStick)
        .Field("mobileStick", &InitialTutorialEvent::mobileStick)
        .Field("confirm", &InitialTutorialEvent::confirm)
        .Field("sprint", &InitialTutorialEvent::sprint)
        .Field("sprintText", &InitialTutorialEvent::sprintText)
        .Field("promptBackground", &InitialTutorialEvent::promptBackground)
        .Field("promptTexts", &InitialTutorialEvent::promptTexts);
  }
  {
    using namespace WestForest;
    // flagName is declared in SimpleEventBase, which gets no entry of its own here, so each event
    // built on it lists the field again.
    reg.Type<OttoHouseEvent>("OttoHouseEvent").Field("flagName", &OttoHouseEvent::flagName);
    // Two flags drive this event: flagName is compared with 1 and goToHouseFlag with 2. Both
    // object references may be left unset, as the event tests them before use.
    reg.Type<OttoWestForestEvent>("OttoWestForestEvent")
        .Field("flagName", &OttoWestForestEvent::flagName)
        .Field("targetId", &OttoWestForestEvent::targetId)
        .Field("goToHouseFlag", &OttoWestForestEvent::goToHouseFlag)
        .Field("entranceToHouse", &OttoWestForestEvent::entranceToHouse)
        .Field("ladderDescription", &OttoWestForestEvent::ladderDescription);
    // EnableMap is the method the flag callbacks use as well, so a call by name opens the post
    // without looking at the flag.
    reg.Type<WestForestMapEvent>("WestForestMapEvent")
        .Field("flagName", &WestForestMapEvent::flagName)
        .Method("EnableMap", &WestForestMapEvent::EnableMap);
  }
  {
    using namespace Marketplace;
    reg.Type<MarketplaceToPlazaEvent>("MarketplaceToPlazaEvent").Field("flagName", &MarketplaceToPlazaEvent::flagName);
    // The id key is postMinigameId, while PostMinigameDialogue has postMinigameDialogueId; keys
    // belong to their type and are not interchangeable.
    reg.Type<MarketplaceWrenEvent>("MarketplaceWrenEvent")
        .Field("minigameCompleteFlag", &MarketplaceWrenEvent::minigameCompleteFlag)
        .Field("postMinigameCompleteFlag", &MarketplaceWrenEvent::postMinigameCompleteFlag)
        .Field("postMinigameId", &MarketplaceWrenEvent::postMinigameId);
    // Two of these keys end in ID and one in Id, like the members; callers have to spell each as
    // it stands here.
    reg.Type<PostOfficeEvents>("PostOfficeEvents")
        .Field("hasMangaListFlag", &PostOfficeEvents::hasMangaListFlag)
        .Field("hasMangaListID", &PostOfficeEvents::hasMangaListID)
        .Field("minigameCompleteFlag", &PostOfficeEvents::minigameCompleteFlag)
        .Field("postMinigameID", &PostOfficeEvents::postMinigameID)
        .Field("finishedMinigameId", &PostOfficeEvents::finishedMinigameId);
    // CoffeeCart is a namespace of its own, so the class is qualified inside the Marketplace
    // block.
    reg.Type<CoffeeCart::CoffeeCartKerimEvent>("CoffeeCartKerimEvent")
        .Field("minigameCompleteFlag", &CoffeeCart::CoffeeCartKerimEvent::minigameCompleteFlag)
        .Field("postMinigameDialogueFlag", &CoffeeCart::CoffeeCartKerimEvent::postMinigameDialogueFlag)
        .Field("postMinigameDialogueId", &CoffeeCart::CoffeeCartKerimEvent::postMinigameDialogueId)
        .Field("cycler", &CoffeeCart::CoffeeCartKerimEvent::cycler);
  }
  {
    using namespace Plaza;
    // For the inherited flagName, C++ yields a pointer to a member of SimpleEventBase even though
    // it is written through BertolPlazaEvent, so Field has to accept base members too.
    reg.Type<BertolPlazaEvent>("BertolPlazaEvent")
        .Field("flagName", &BertolPlazaEvent::flagName)
        .Field("targetId", &BertolPlazaEvent::targetId);
    // The three flag names have defaults in the class; the cycle ids, the tea id and the carpet
    // reference start out empty and have to be supplied.
    reg.Type<PankratiEvent>("PankratiEvent")
        .Field("carpetShake", &PankratiEvent::carpetShake)
        .Field("carpetAwakenFlag", &PankratiEvent::carpetAwakenFlag)
        .Field("carpetAwakeCycleIds", &PankratiEvent::carpetAwakeCycleIds)
        .Field("hasDreamTeaFlag", &PankratiEvent::hasDreamTeaFlag)
        .Field("hasDreamTeaId", &PankratiEvent::hasDreamTeaId)
        .Field("minigameCompleteFlag", &PankratiEvent::minigameCompleteFlag);
    // One flag serves two uses: set at scene start it removes Tar, and changed during the visit it
    // gives him targetId.
    reg.Type<TarPlazaEvent>("TarPlazaEvent")
        .Field("flagName", &TarPlazaEvent::flagName)
        .Field("targetId", &TarPlazaEvent::targetId);
    reg.Type<CarpetShop::CarpetShopMalotesEvent>("CarpetShopMalotesEvent")
        .Field("hasTalkedFlag", &CarpetShop::CarpetShopMalotesEvent::hasTalkedFlag)
        .Field("hasWoolFlag", &CarpetShop::CarpetShopMalotesEvent::hasWoolFlag)
        .Field("hasTalkedId", &CarpetShop::CarpetShopMalotesEvent::hasTalkedId)
        .Field("hasWoolId", &CarpetShop::CarpetShopMalotesEvent::hasWoolId);
    reg.Type<MagicianTent::PostDreamEvent>("PostDreamEvent")
        .Field("dreamCompleteFlag", &MagicianTent::PostDreamEvent::dreamCompleteFlag)
        .Field("postMinigameCompleteFlag", &MagicianTent::PostDreamEvent::postMinigameCompleteFlag)
        .Field("postMinigameId", &MagicianTent::PostDreamEvent::postMinigameId);
    // Has no fields to fill; the entry supplies the type's name and makes DestroySelf callable by
    // name.
    reg.Type<MagicianTent::DreamStartEvent>("DreamStartEvent")
        .Method("DestroySelf", &MagicianTent::DreamStartEvent::DestroySelf);
  }
  {
    using namespace Story;
    // Nothing to list, since Awake fills both pointers, but the entry is what makes the type known
    // to the registry.
    reg.Type<IntroFrame>("IntroFrame");
    // timing is read by position, t(0) to t(15), so an entry added in the middle shifts the ones
    // after it to other steps. step and loading are running state and are not listed.
    reg.Type<NewIntroCutscene>("NewIntroCutscene")
        .Field("frameA", &NewIntroCutscene::frameA)
        .Field("frameB", &NewIntroCutscene::frameB)
        .Field("startText", &NewIntroCutscene::startText)
        .Field("endText", &NewIntroCutscene::endText)
        .Field("startScene", &NewIntroCutscene::startScene)
        .Field("animationParameter", &NewIntroCutscene::animationParameter)
        .Field("triggerParameter", &NewIntroCutscene::triggerParameter)
        .Field("timing", &NewIntroCutscene::timing)
        .Method("skipScene", &NewIntroCutscene::skipScene);
  }
}

}  // namespace fennow
