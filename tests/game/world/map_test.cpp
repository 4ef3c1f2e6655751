// The world map: selectable locations from the location flags, neighbour navigation with the
// keys, opening and closing, travel, and the current-area error.

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "engine/scene/scene_manager.h"
#include "src/core/local_manager.h"
#include "src/world/map/map_base.h"
#include "src/world/map/map_location.h"
#include "src/world/map/map_location_name_sprites.h"
#include "engine/text/text_label.h"
#include "tests/game/asset_overlay.h"
#include "tests/game/world/hero_fixture.h"

namespace gametest {
namespace {

using fennow::Map::MapBase;
using fennow::Map::MapLocation;

// The flags decide which places are open, so a test sets any extra flags first, then calls MakeMap
// with the hero's area, then Open, and only then sends input. The save, settings, hero controller,
// log and input used here come from HeroTest.
class MapTest : public HeroTest {
 protected:
  void SetUp() override {
    // A stand-in scene for every map location whose scene is not written yet, so every open
    // location can be travelled to.
    for (const char* scene :
         {"Field", "Marketplace", "Plaza", "EastForest", "Lagoon", "Theater", "SalamandroHouse", "Villa"})
      if (!engine::SceneManager::SceneExists(scene)) assets_.SetScene(scene, R"({"objects": []})");
    MakeHero();
    // These three flags open three places; a place with no flag stays closed. The value matters
    // too: FennowHouse at 2 counts as visited, while WestForest at 1 is open but not yet visited.
    save->SetFlag("FennowHouse", 2);
    save->SetFlag("WestForest", 1);
    save->SetFlag("Field", 1);
  }
  // The area is set on the LocalManager before the prefab is created, because the map looks it up
  // to choose its first selection. A missing prefab fails the test here and returns null, which
  // most callers check before using the map.
  MapBase* MakeMap(const std::string& area) {
    auto* lm =
        engine::GameObject::Create("LocalManager")->AddComponent<fennow::GameManagement::LocalManager::LocalManager>();
    lm->currentArea = area;
    engine::GameObject* go = engine::InstantiatePrefab("Map");
    EXPECT_NE(go, nullptr);
    Frame(2);
    return go ? go->GetComponent<MapBase>() : nullptr;
  }
  // The dash stands for no selection, so a comparison fails with readable text instead of
  // following a null pointer.
  std::string Selected(MapBase* map) { return map->SelectedLocation() ? map->SelectedLocation()->AreaName() : "-"; }
  // One press of an axis direction through the real input path.
  void Press(const char* axis, float dir) {
    // The axis is pushed for one frame and then rests for one, so two calls in a row are two
    // separate pushes and not one long hold.
    engine_->input().InjectAxis(axis, dir);
    Frame();
    engine_->input().InjectAxis(axis, 0);
    Frame();
  }
  void Open(MapBase* map) {
    map->TweenInAndOpenMap();
    // The map takes several frames to come up. The loop stops as soon as it is up and gives up
    // after 60 frames, so a map that never opens fails instead of hanging. The ASSERT leaves only
    // this helper, not the calling test.
    for (int i = 0; i < 60 && !map->IsMapUp(); ++i) Frame();
    ASSERT_TRUE(map->IsMapUp());
  }
  AssetOverlay assets_;
};

// The closed map is only transparent: its places and name plates must not take a touch meant
// for the scene under them; open, a touch on a place reaches it.
TEST_F(MapTest, TheClosedMapTakesNoTouches) {
  // ScreenPointOf turns a place in the world into a point on the screen, so the camera and the
  // screen size must be fixed before any point is asked for.
  auto* cam = engine::GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>()->orthographicSize = 360;
  engine::Graphics::SetScreenSize(1280, 720);
  MapBase* map = MakeMap("WestForest");
  ASSERT_NE(map, nullptr);
  engine::Transform* placeAt = map->transform()->Find("Locations/Field");
  engine::GameObject* place = placeAt ? placeAt->gameObject() : nullptr;
  ASSERT_NE(place, nullptr);
  engine::Vec2 at;
  ASSERT_TRUE(engine::PointerRouter::ScreenPointOf(place, &at));
  // A touch may land on a child such as a name plate, so the search climbs from the hit object
  // through its parents until it meets the map's own object. No hit at all counts as not on the
  // map.
  auto onMap = [&](engine::GameObject* hit) {
    for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
      if (t->gameObject() == map->gameObject()) return true;
    return false;
  };
  EXPECT_FALSE(onMap(engine::PointerRouter::Hit(at)));
  Open(map);
  Frame(30);
  ASSERT_TRUE(engine::PointerRouter::ScreenPointOf(place, &at));  // the map rose into view
  EXPECT_TRUE(onMap(engine::PointerRouter::Hit(at)));
  map->TweenOutAndCloseMap();
  // The closing movement needs time to finish; the place has moved again by then, so its screen
  // point is asked for once more.
  Frame(60);
  ASSERT_TRUE(engine::PointerRouter::ScreenPointOf(place, &at));
  EXPECT_FALSE(onMap(engine::PointerRouter::Hit(at)));
}

TEST_F(MapTest, SelectableLocationsComeFromTheFlagsAndTheCurrentAreaIsSelected) {
  MapBase* map = MakeMap("WestForest");
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->VisitableLocations().size(), 3u);
  EXPECT_EQ(map->AllLocations().size(), 10u);
  EXPECT_EQ(Selected(map), "WestForest");
  // Index 0 is FennowHouse with flag 2 and index 1 is WestForest with flag 1, so only the first
  // has been visited.
  EXPECT_TRUE(map->VisitableLocations()[0]->HasVisited());
  EXPECT_FALSE(map->VisitableLocations()[1]->HasVisited());
  // A location flag set while the scene runs rebuilds the list at once, in board order, with
  // the selection still on the same place; asking again changes nothing.
  save->SetFlag("Marketplace", 1);
  ASSERT_EQ(map->VisitableLocations().size(), 4u);
  // The new place comes after FennowHouse, WestForest and Field, which puts it at index 3.
  EXPECT_EQ(map->VisitableLocations()[3]->AreaName(), "Marketplace");
  map->PopulateVisitableLocations();
  EXPECT_EQ(map->VisitableLocations().size(), 4u);
  EXPECT_EQ(Selected(map), "WestForest");
}

TEST_F(MapTest, APlaceOpenedWhileTheMapIsUpCanBeChosenAtOnce) {
  MapBase* map = MakeMap("WestForest");
  Open(map);
  Press("Move Horizontal", 1);
  ASSERT_EQ(Selected(map), "Field");
  Press("Move Horizontal", 1);
  EXPECT_EQ(Selected(map), "Field") << "the Marketplace is still closed";
  for (const std::string place : {"Marketplace", "Villa"}) {
    save->SetFlag(place, 1);
    const auto& all = map->AllLocations();
    // The search runs over all locations because that list holds closed places as well;
    // IsVisitable then tells whether the new flag has taken effect.
    auto it = std::find_if(all.begin(), all.end(), [&](MapLocation* l) { return l->AreaName() == place; });
    ASSERT_NE(it, all.end());
    EXPECT_TRUE(map->IsVisitable(*it)) << place;
  }
  // Opening places must not move the selection. The same push to the right that was refused above
  // now succeeds.
  EXPECT_EQ(Selected(map), "Field");
  Press("Move Horizontal", 1);
  EXPECT_EQ(Selected(map), "Marketplace");
}

// Both places keep their flag of 1 and both lose their scene. Field drops out of the list, but
// WestForest stays because it is the current area, so the map still has a valid place to select.
TEST_F(MapTest, APlaceWhoseSceneComesLaterIsNotOfferedButThePlaceTheHeroIsInIs) {
  assets_.RemoveScene("Field");
  assets_.RemoveScene("WestForest");
  MapBase* map = MakeMap("WestForest");
  ASSERT_NE(map, nullptr);
  std::vector<std::string> offered;
  for (MapLocation* l : map->VisitableLocations()) offered.push_back(l->AreaName());
  EXPECT_EQ(offered, (std::vector<std::string>{"FennowHouse", "WestForest"}));
  EXPECT_EQ(Selected(map), "WestForest");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "'Field' is open but its scene 'Field' does not exist"));
  // A missing scene is only a warning. An error from the map here would mean that it had failed to
  // find the current area.
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "[MapBase]"));
}

TEST_F(MapTest, NeighbourNavigationStopsAtLockedLocations) {
  MapBase* map = MakeMap("WestForest");
  Open(map);
  // An open map takes movement from the hero, so the pushes below move only the selection.
  EXPECT_FALSE(controller->movementEnabled);
  struct Step {
    const char* axis;
    float dir;
    const char* expected;
  } steps[] = {{"Move Horizontal", 1, "Field"},        {"Move Horizontal", 1, "Field"},  // Marketplace is 0
               {"Move Vertical", -1, "Field"},         {"Move Horizontal", -1, "WestForest"},
               {"Move Horizontal", -1, "FennowHouse"}, {"Move Horizontal", -1, "FennowHouse"},
               {"Move Horizontal", 1, "WestForest"}};
  // Each row starts from the selection the row before left behind, so the order of the rows
  // matters. A push towards a closed place, or where there is no neighbour, leaves the selection
  // as it was.
  for (const Step& s : steps) {
    Press(s.axis, s.dir);
    EXPECT_EQ(Selected(map), s.expected) << s.axis << " " << s.dir;
  }
  EXPECT_TRUE(map->SelectedLocation()->OpacityTweenerIsPlaying());
  EXPECT_TRUE(map->SelectedLocation()->CircleShown());
}

TEST_F(MapTest, HorizontalWinsOverVerticalInTheSameFrame) {
  save->SetFlag("Marketplace", 1);
  save->SetFlag("Lagoon", 1);
  save->SetFlag("Plaza", 1);
  MapBase* map = MakeMap("Marketplace");
  Open(map);
  // Both axes are set before a single Frame, so the map reads them together; two calls to Press
  // would arrive in different frames and test nothing about their order.
  engine_->input().InjectAxis("Move Horizontal", 1);
  engine_->input().InjectAxis("Move Vertical", -1);
  Frame();
  EXPECT_EQ(Selected(map), "Plaza");
}

TEST_F(MapTest, ConfirmOnTheCurrentLocationClosesAndGivesControlBack) {
  MapBase* map = MakeMap("WestForest");
  Open(map);
  engine_->input().InjectAction("Confirm", true);
  Frame();
  engine_->input().InjectAction("Confirm", false);
  // The map counts as down at once, but the hero gets control back only when the closing movement
  // has ended, within the next 60 frames.
  EXPECT_FALSE(map->IsMapUp());
  EXPECT_FALSE(controller->movementEnabled);
  Frame(60);
  EXPECT_TRUE(controller->movementEnabled);
  EXPECT_FALSE(map->SelectedLocation()->CircleShown());
  // Confirming the place the hero is already in only closes the map. Travelling, by contrast,
  // switches the component off.
  EXPECT_TRUE(map->enabled());
}

TEST_F(MapTest, TravellingSwitchesTheMapOffAndMovesTheMarker) {
  MapBase* map = MakeMap("WestForest");
  Open(map);
  // Index 2 is Field, after FennowHouse and WestForest.
  MapLocation* field = map->VisitableLocations()[2];
  map->GoToLocation(field);
  EXPECT_FALSE(map->enabled());
  // The marker moves over a number of frames, so its position is compared only after 90 of them,
  // with half a unit of tolerance.
  Frame(90);
  engine::Vec3 marker = engine::World::Get().Find("Map/Marker")->transform()->position();
  EXPECT_NEAR(marker.x, field->MarkerPosition().x, 0.5);
  EXPECT_NEAR(marker.y, field->MarkerPosition().y, 0.5);
}

TEST_F(MapTest, PointerSelectionTravelsAndLockedLocationsIgnoreIt) {
  MapBase* map = MakeMap("WestForest");
  Open(map);
  // Lagoon has no flag, so the pointer press must change nothing: both the map and the location
  // stay enabled.
  auto* locked = engine::World::Get().Find("Map/Locations/Lagoon")->GetComponent<MapLocation>();
  locked->PointerDown();
  EXPECT_TRUE(map->enabled());
  EXPECT_TRUE(locked->enabled());
  auto* field = engine::World::Get().Find("Map/Locations/Field")->GetComponent<MapLocation>();
  field->PointerDown();
  EXPECT_FALSE(map->enabled());       // travelling: no more input
  EXPECT_FALSE(field->enabled());     // this location takes no second click
  EXPECT_TRUE(field->CircleShown());  // phones show the ring of the touched location
}

TEST_F(MapTest, MouseModeStopsThePulseUntilThePointerEnters) {
  MapBase* map = MakeMap("WestForest");
  Open(map);
  Frame();
  MapLocation* selected = map->SelectedLocation();
  EXPECT_TRUE(selected->OpacityTweenerIsPlaying());
  input->currentInputMode = fennow::GameManagement::InputMode::Mouse;
  // Two different positions in two frames give the map a real pointer movement to react to, and
  // the mode is checked afterwards because the rest of the test depends on it.
  engine_->input().InjectMouseMove({10, 10});
  Frame();
  engine_->input().InjectMouseMove({40, 30});
  Frame();
  ASSERT_EQ(input->CurrentInputMode(), fennow::GameManagement::InputMode::Mouse);
  EXPECT_FALSE(selected->OpacityTweenerIsPlaying());
  EXPECT_FALSE(selected->CircleShown());
  auto* field = engine::World::Get().Find("Map/Locations/Field")->GetComponent<MapLocation>();
  field->PointerEnter();
  EXPECT_TRUE(field->OpacityTweenerIsPlaying());
  field->PointerExit();
  EXPECT_FALSE(field->OpacityTweenerIsPlaying());
}

// An unknown area falls back to index 0 after logging, so the map still has a selection to work
// from.
TEST_F(MapTest, AnAreaWithoutLocationLogsAndUsesTheFirst) {
  MapBase* map = MakeMap("Nowhere");
  EXPECT_TRUE(log_.Contains("[MapBase] Current scene is not a valid map location."));
  EXPECT_EQ(map->SelectedLocationIndex(), 0);
}

TEST_F(MapTest, NamesFollowTheLanguageAndLockedNamesStayHidden) {
  // The language is chosen before the map is made, so the names are French from the start.
  settings->SetLanguage("fr");
  MapBase* map = MakeMap("WestForest");
  Open(map);
  auto* label = engine::World::Get().Find("Map/Locations/Marketplace/Name/Label")->GetComponent<engine::TextLabel>();
  EXPECT_EQ(label->text, "Le Marché");
  EXPECT_EQ(label->color.a, 0);  // locked: never given the map's values
  auto* field = engine::World::Get().Find("Map/Locations/Field/Name/Label")->GetComponent<engine::TextLabel>();
  // Field is open but not selected, and its name ends at half opacity.
  EXPECT_NEAR(field->color.a, 0.5, 1e-3);
}

TEST(MapLocationNames, EveryLanguageNamesEveryLocationAndBadFilesFailClearly) {
  for (const char* code : {"en", "jp", "sch", "es", "bpor", "fr", "ger", "rus"}) {
    auto names = fennow::Map::MapLocationNameSprites::Load(code);
    ASSERT_TRUE(names) << code;
    EXPECT_EQ(names->Locations.size(), 10u) << code;
    for (auto& [scene, entry] : names->Locations) EXPECT_FALSE(entry.text.empty()) << code << scene;
  }
  // The capture must exist before the bad input is parsed, or its messages would be missed. The
  // three cases are valid JSON of the wrong shape, JSON that is cut off, and a code that is not a
  // plain language name.
  engine::LogCapture log;
  EXPECT_FALSE(fennow::Map::MapLocationNameSprites::Parse("[1,2]", "x"));
  EXPECT_FALSE(fennow::Map::MapLocationNameSprites::Parse("{\"Locations\":", "x"));
  EXPECT_FALSE(fennow::Map::MapLocationNameSprites::Load("../etc"));
  EXPECT_TRUE(log.Contains("Invalid language code"));
}

}  // namespace
}  // namespace gametest
