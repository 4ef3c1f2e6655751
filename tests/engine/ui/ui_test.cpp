/*
 * Feeds hand-made pointer frames to PointerRouter and checks which objects hear which hooks, then
 * checks the scaling, layout and drawing of canvases against expected positions, pixels and golden
 * images. Elements built by UiTest carry a PointerLog that appends to one shared list, and Take()
 * empties it, so an expectation covers just the frames routed since the last Take(). The router
 * remembers pointers from one Route call to the next, so the order of calls inside a test matters.
 * Pointer positions are screen pixels with y down, while canvas and world positions run y up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/render/render_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

// Writes every pointer hook it hears as "<object>.<hook>#<pointer>".
class PointerLog : public Component {
 public:
  // Keeps only the pointer, so the list has to exist for as long as hooks can arrive.
  explicit PointerLog(std::vector<std::string>* out) : out_(out) {}
  void OnPointerEnter(const PointerEventData& e) override { Note("enter", e); }
  void OnPointerExit(const PointerEventData& e) override { Note("exit", e); }
  void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
  void OnPointerClick(const PointerEventData& e) override { Note("click", e); }

 private:
  // Object A hearing a press from pointer 1 gives "A.down#1", so one list can hold the hooks of
  // several objects and fingers and still tell them apart.
  void Note(const char* what, const PointerEventData& e) {
    out_->push_back(gameObject()->name + "." + what + "#" + std::to_string(e.pointerId));
  }
  std::vector<std::string>* out_;
};

// On the 1280x720 screen set here a canvas unit is one pixel, so canvas (x, y) lies at screen (640
// + x, 360 - y). The tests below work out their finger positions that way.
class UiTest : public RenderTest {
 protected:
  // Runs anew for each test, so a test that changes the screen size does not affect the next one.
  UiTest() { Graphics::SetScreenSize(1280, 720); }
  // The router is used through static calls, so a finger left down by one test would otherwise
  // still be known in the next.
  void SetUp() override { PointerRouter::Reset(); }

  Canvas* MakeCanvas(const char* name, int sortOrder = 0) {
    auto* go = GameObject::Create(name);
    auto* c = go->AddComponent<Canvas>();
    c->sortOrder = sortOrder;
    return c;
  }
  // An image of the given size at a canvas position (canvas units, origin in the middle, y up).
  GameObject* Element(const char* name, Transform* parent, Vec2 pos, Vec2 size) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    go->AddComponent<RectTransform>()->size = size;
    // No sprite is set, yet the image counts as drawn in its plain colour, which is what makes the
    // element a target for pointers.
    go->AddComponent<Image>();
    go->AddComponent<PointerLog>(&events_);
    return go;
  }
  // One pointer's state for one frame: down means it landed in this frame, held that it is still
  // pressed, up that it lifted. A tap within a single frame is therefore down and up without held.
  // The press position is set to the current position even for a finger that has moved.
  static Pointer P(int id, Vec2 pos, bool down, bool held, bool up) {
    Pointer p;
    p.id = id;
    p.position = pos;
    p.pressPosition = pos;
    p.down = down;
    p.held = held;
    p.up = up;
    return p;
  }
  // Returns what was heard since the last call and starts a new list, so leftovers never leak into
  // the next expectation.
  std::vector<std::string> Take() {
    auto e = events_;
    events_.clear();
    return e;
  }
  // Shared by the logs of a test, so it also records the order of hooks between different objects.
  std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

// Each Route call stands for one frame and must list every pointer still on the glass. Finger 1 is
// repeated while finger 2 acts, because leaving it out would count as a lift, as the last step
// shows.
TEST_F(UiTest, TwoFingersAreRoutedEachOnItsOwn) {
  Canvas* c = MakeCanvas("Hud");
  // Screen 1280x720 = canvas units: (0,0) is the screen centre (640, 360).
  Element("A", c->transform(), {-300, 0}, {200, 200});  // screen x 240..440, y 260..460
  Element("B", c->transform(), {300, 0}, {200, 200});   // screen x 840..1040
  const Vec2 onA{340, 360}, onB{940, 360}, nowhere{640, 100};

  PointerRouter::Route({P(1, onA, true, true, false)});
  EXPECT_EQ(Take(), (Events{"A.enter#1", "A.down#1"}));
  // Finger 2 touches B while finger 1 stays on A.
  PointerRouter::Route({P(1, onA, false, true, false), P(2, onB, true, true, false)});
  // A gets nothing in this frame: a finger that stays put and held sends no further hooks.
  EXPECT_EQ(Take(), (Events{"B.enter#2", "B.down#2"}));
  // Finger 1 slides off A and lifts on nothing: A hears exit and up, no click.
  PointerRouter::Route({P(1, nowhere, false, true, false), P(2, onB, false, true, false)});
  // Leaving A ends the hover only. The press still belongs to A, which is why its up arrives one
  // frame later.
  EXPECT_EQ(Take(), (Events{"A.exit#1"}));
  PointerRouter::Route({P(1, nowhere, false, false, true), P(2, onB, false, true, false)});
  // The up goes to the object that was pressed, although the finger is no longer over it.
  EXPECT_EQ(Take(), (Events{"A.up#1"}));
  // Finger 2 lifts on B: up, click, then exit as the finger leaves the glass.
  PointerRouter::Route({P(2, onB, false, false, true)});
  EXPECT_EQ(Take(), (Events{"B.up#2", "B.click#2", "B.exit#2"}));
  // A quick tap inside one frame: the whole sequence at once. The mouse is pointer 0.
  PointerRouter::Route({P(0, onA, true, false, true)});
  EXPECT_EQ(Take(), (Events{"A.enter#0", "A.down#0", "A.up#0", "A.click#0", "A.exit#0"}));
  // A finger that vanishes from the list is lifted without a click.
  PointerRouter::Route({P(3, onB, true, true, false)});
  // Drops the enter and down of finger 3, so that the next list holds the lift alone.
  Take();
  PointerRouter::Route({});
  EXPECT_EQ(Take(), (Events{"B.up#3", "B.exit#3"}));
}

// Checks both rankings in turn: inside one canvas the element drawn later wins, and between
// canvases the higher sort order wins.
TEST_F(UiTest, TopmostElementWinsAndCurtainCanvasBlocksEverythingBelow) {
  Canvas* hud = MakeCanvas("Hud", 0);
  auto* back = Element("Back", hud->transform(), {0, 0}, {400, 400});
  Element("Front", back->transform(), {0, 0}, {100, 100});  // a child is drawn after its parent
  PointerRouter::Route({P(1, {640, 360}, true, false, true)});
  // Back also covers this point and has a log of its own, yet it hears nothing, since only the
  // topmost hit counts here.
  EXPECT_EQ(Take(), (Events{"Front.enter#1", "Front.down#1", "Front.up#1", "Front.click#1", "Front.exit#1"}));

  Canvas* curtain = MakeCanvas("Curtain", 100);
  // As large as the screen, so no point of the canvas below is left uncovered.
  auto* sheet = Element("Sheet", curtain->transform(), {0, 0}, {1280, 720});
  PointerRouter::Route({P(1, {640, 360}, true, true, false)});
  EXPECT_EQ(Take(), (Events{"Sheet.enter#1", "Sheet.down#1"}));
  PointerRouter::Route({P(1, {640, 360}, false, false, true)});
  // The lift ends the press on Sheet, and its hooks are dropped before the next case.
  Take();
  // A curtain that does not block raycasts lets the pointer through.
  sheet->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  PointerRouter::Route({P(1, {640, 360}, true, true, false)});
  EXPECT_EQ(Take(), (Events{"Front.enter#1", "Front.down#1"}));
  PointerRouter::Route({P(1, {640, 360}, false, false, true)});
  Take();
  // Images that are no raycast targets are not hit either.
  back->GetComponent<Image>()->raycastTarget = false;
  // GetChild(0) is Front. Both images have to be switched off, since Back spans 400 units and
  // would take the hit once Front lets it through.
  back->transform()->GetChild(0)->gameObject()->GetComponent<Image>()->raycastTarget = false;
  PointerRouter::Route({P(1, {640, 360}, true, false, true)});
  // With the curtain letting pointers through and both images out of the raycast, there is no
  // object left to hear even an enter.
  EXPECT_EQ(Take(), Events{});
}

// The group's flag and the button's own flag are switched off one at a time, and the count has to
// stay at 1 after the first tap. Each flag is restored before the next step so that only one cause
// can stop a click.
TEST_F(UiTest, ButtonClicksOnlyWhileInteractableAndChildrenBubbleToIt) {
  Canvas* c = MakeCanvas("Hud");
  auto* go = Element("Ok", c->transform(), {0, 0}, {200, 80});
  auto* button = go->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Element("Label", go->transform(), {0, 0}, {120, 40});  // covers the middle of the button
  // Presses and lifts in two separate frames, so the button has to remember the press between
  // Route calls.
  auto tap = [&](Vec2 at) {
    PointerRouter::Route({P(1, at, true, true, false)});
    PointerRouter::Route({P(1, at, false, false, true)});
  };
  tap({640, 360});
  EXPECT_EQ(clicks, 1);
  Events e = Take();
  // Only the presence of this entry is checked, because the label has a log too and its hooks may
  // share the list.
  EXPECT_NE(std::find(e.begin(), e.end(), "Ok.click#1"), e.end());  // bubbled from the label
  // The group sits on the canvas object, the button's parent, so this checks that the flag reaches
  // down to children.
  auto* group = c->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  tap({640, 360});
  EXPECT_EQ(clicks, 1);
  group->interactable = true;
  button->interactable = false;
  tap({640, 360});
  EXPECT_EQ(clicks, 1);
  // Enabled again, so that the missing click below can only come from where the finger lifts:
  // (100, 100) is outside the button's x 540..740 and y 320..400.
  button->interactable = true;
  // Down on the button, up outside: no click.
  PointerRouter::Route({P(1, {640, 360}, true, true, false)});
  PointerRouter::Route({P(1, {100, 100}, false, false, true)});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ToggleFlipsAndSliderFollowsTheFinger) {
  Canvas* c = MakeCanvas("Hud");
  auto* tgo = Element("Check", c->transform(), {-300, 0}, {44, 44});
  auto* mark = GameObject::Create("Mark", tgo->transform());
  auto* toggle = tgo->AddComponent<Toggle>();
  toggle->graphic = mark;
  std::vector<bool> changes;
  toggle->onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
  // Runs a frame before any tap, after which the mark has to be hidden to match a toggle that
  // starts off.
  Frame();
  EXPECT_FALSE(mark->activeSelf());
  PointerRouter::Route({P(1, {340, 360}, true, false, true)});
  EXPECT_TRUE(toggle->isOn);
  EXPECT_TRUE(mark->activeSelf());
  // A single entry: the listener was added before Frame(), so settling the mark to the starting
  // state must not report a change.
  EXPECT_EQ(changes, (std::vector<bool>{true}));

  auto* sgo = Element("Volume", c->transform(), {200, 0}, {400, 40});  // screen x 640..1240
  // Fill lies over the whole slider and can be hit itself, so the presses below reach the slider
  // by way of its child.
  auto* fillGo = Element("Fill", sgo->transform(), {0, 0}, {400, 40});
  auto* slider = sgo->AddComponent<Slider>();
  slider->fill = fillGo->GetComponent<Image>();
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  Frame();
  PointerRouter::Route({P(2, {640 + 100, 360}, true, true, false)});
  // The exact value is 2.5, so a half has to go up to 3; rounding halves to even would give 2.
  EXPECT_FLOAT_EQ(slider->value(), 3);  // 100 / 400 of 10, rounded
  PointerRouter::Route({P(2, {640 + 300, 360}, false, true, false)});
  // 300 / 400 of 10 is 7.5, which becomes 8. The finger is only held here, so dragging needs no
  // new press.
  EXPECT_FLOAT_EQ(slider->value(), 8);
  // The fill follows the rounded value, 8 / 10, and not the finger's raw 0.75.
  EXPECT_NEAR(fillGo->GetComponent<Image>()->fillAmount, 0.8f, 1e-5f);
  PointerRouter::Route({P(2, {2000, 360}, false, true, false)});  // dragged past the end
  // The finger is far beyond the right edge at 1240, yet the slider that was pressed still follows
  // it and stops at maxValue.
  EXPECT_FLOAT_EQ(slider->value(), 10);
}

// The expected scale blends the width and height ratios to 1280x720 geometrically. At 1024x768
// these are 0.8 and about 1.067, so a match of 0.5 gives sqrt(0.8 * 1.067), about 0.924, and not
// their mean of 0.933.
TEST_F(UiTest, ScalerMatchesWidthOrHeight) {
  struct Case {
    int w, h;
    float match;
    float scale;
  } cases[] = {
      {1280, 720, 0.5f, 1.0f},
      {2560, 1440, 0.0f, 2.0f},
      {1024, 768, 0.0f, 0.8f},             // by width
      {1024, 768, 1.0f, 768.0f / 720.0f},  // by height
      {1024, 768, 0.5f, std::sqrt(0.8f * 768.0f / 720.0f)},
  };
  Canvas* c = MakeCanvas("Hud");
  for (const Case& k : cases) {
    Graphics::SetScreenSize(k.w, k.h);
    c->matchWidthOrHeight = k.match;
    EXPECT_NEAR(c->EffectiveScale(), k.scale, 1e-4f) << k.w << "x" << k.h << " match " << k.match;
    // No frame runs in this loop, so the new screen size has to be applied by hand before position
    // and size are read.
    c->UpdateLayout();
    EXPECT_NEAR(c->transform()->position().x, k.w / 2.0f, 1e-3f);
    // The canvas measures itself in its own units: 1024 pixels at scale 0.8 are 1280 units, and
    // units times scale must give back the screen width.
    EXPECT_NEAR(c->size().x * k.scale, static_cast<float>(k.w), 1e-2f);
  }
}

TEST_F(UiTest, AnchoredElementsStickToTheirCorner) {
  Canvas* c = MakeCanvas("Hud");
  // The screens below are all 720 high, so the scale stays 1 and only the width of the canvas
  // changes.
  c->matchWidthOrHeight = 1;  // by height
  auto* go = GameObject::Create("Pause", c->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchor = {1, 1};
  // The pivot is the point of the element that is put on the anchor. With both at the top right
  // and no offset set, the two corners have to coincide at each width.
  rt->pivot = {1, 1};
  rt->size = {112, 112};
  go->AddComponent<Image>();
  for (int w : {1280, 960, 1680}) {
    Graphics::SetScreenSize(w, 720);
    c->UpdateLayout();
    Rect r = RectTransform::SpaceRect(go);  // screen pixels, y up
    EXPECT_NEAR(r.x + r.width, static_cast<float>(w), 1e-3f);
    // The top edge is at 720 and not 0 because this space runs y up, unlike pointer positions.
    EXPECT_NEAR(r.y + r.height, 720.0f, 1e-3f);
  }
}

// The element has neither an Image nor a RectTransform, so the collider alone makes it a target.
TEST_F(UiTest, UiElementWithAColliderIsHitThroughIt) {
  Canvas* c = MakeCanvas("Hud");
  auto* go = GameObject::Create("Stamp", c->transform());
  go->transform()->SetLocalPosition({100, 0});
  auto* box = go->AddComponent<BoxCollider2D>();
  box->size = {50, 50};
  go->AddComponent<PointerLog>(&events_);
  PointerRouter::Route({P(1, {740, 360}, true, false, true)});
  EXPECT_EQ(Take(), (Events{"Stamp.enter#1", "Stamp.down#1", "Stamp.up#1", "Stamp.click#1", "Stamp.exit#1"}));
  // The box spans screen x 715..765, so the centre of the screen misses it and Hit returns null.
  EXPECT_EQ(PointerRouter::Hit({640, 360}), nullptr);
}

TEST_F(UiTest, WorldObjectsWithCollidersGetPointerHooksToo) {
  // One world unit is one pixel on this 720-high screen, which gives 640 - 200 = 440 and 360 - 100
  // = 260 for the jar.
  MakeCamera(360);
  auto* go = GameObject::Create("Jar");
  go->transform()->SetPosition({-200, 100});
  go->AddComponent<BoxCollider2D>()->size = {80, 80};
  go->AddComponent<PointerLog>(&events_);
  Frame();
  // World (-200, 100) is screen (440, 260) on the design screen.
  PointerRouter::Route({P(1, {440, 260}, true, false, true)});
  EXPECT_EQ(Take(), (Events{"Jar.enter#1", "Jar.down#1", "Jar.up#1", "Jar.click#1", "Jar.exit#1"}));
  // The jar was hit as a world object, so the pointer does not count as being over UI.
  EXPECT_FALSE(PointerRouter::IsOverUi(1));
}

TEST_F(UiTest, NineSliceGroupsAndSortOrderDraw) {
  // Half the reference size in both directions, so the canvases draw at scale 0.5 and a canvas
  // point (x, y) lands at pixel (320 + x / 2, 180 - y / 2).
  Graphics::SetScreenSize(640, 360);
  MakeCamera(180, {0.66f, 0.83f, 0.85f, 1});
  Canvas* menu = MakeCanvas("Menu", 0);
  auto* bubble = GameObject::Create("Bubble", menu->transform());
  bubble->transform()->SetLocalPosition({-250, 120});
  bubble->AddComponent<RectTransform>()->size = {500, 160};
  bubble->AddComponent<Image>()->SetSpritePath("sprites/ui/speech_bubble.svg");
  auto* row = GameObject::Create("Row", menu->transform());
  row->transform()->SetLocalPosition({300, 120});
  row->AddComponent<RectTransform>()->size = {420, 64};
  row->AddComponent<Image>()->SetSpritePath("sprites/ui/menu_row_highlight.svg");
  auto* faded = GameObject::Create("Faded", menu->transform());
  // This object draws nothing itself; the group's alpha has to carry over to the row below it.
  faded->AddComponent<CanvasGroup>()->alpha = 0.4f;
  auto* fadedRow = GameObject::Create("FadedRow", faded->transform());
  fadedRow->transform()->SetLocalPosition({300, 30});
  fadedRow->AddComponent<RectTransform>()->size = {420, 64};
  fadedRow->AddComponent<Image>()->SetSpritePath("sprites/ui/menu_row.svg");
  auto* track = GameObject::Create("Track", menu->transform());
  track->transform()->SetLocalPosition({-250, -60});
  track->AddComponent<RectTransform>()->size = {400, 24};
  track->AddComponent<Image>()->SetSpritePath("sprites/ui/slider_track.svg");
  auto* fill = GameObject::Create("Fill", track->transform());
  fill->AddComponent<RectTransform>()->size = {400, 24};
  auto* fillImage = fill->AddComponent<Image>();
  fillImage->SetSpritePath("sprites/ui/slider_fill.svg");
  fillImage->type = Image::Type::Filled;
  // 0.6 of the 400-unit width leaves 240 units of the fill showing over the track.
  fillImage->fillAmount = 0.6f;
  // A curtain canvas with a higher sort order covers the bottom right even though it was
  // made before a lower canvas drawn there.
  Canvas* curtain = MakeCanvas("Curtain", 50);
  auto* sheet = GameObject::Create("Sheet", curtain->transform());
  sheet->transform()->SetLocalPosition({320, -180});
  // At scale 0.5 this is 320x180 pixels centred on (480, 270), exactly the bottom right quarter of
  // the screen.
  sheet->AddComponent<RectTransform>()->size = {640, 360};
  auto* sheetImage = sheet->AddComponent<Image>();
  sheetImage->SetSpritePath("sprites/ui/curtain.svg");
  sheetImage->color = {1, 1, 1, 0.9f};
  Canvas* late = MakeCanvas("Late", 0);
  auto* under = GameObject::Create("Under", late->transform());
  under->transform()->SetLocalPosition({300, -150});
  under->AddComponent<RectTransform>()->size = {300, 100};
  under->AddComponent<Image>()->color = {0.9f, 0.2f, 0.2f, 1};
  for (Canvas* k : {menu, curtain, late}) k->referenceResolution = {1280, 720};
  SDL_Surface* f = Render(640, 360);
  // The lines after this read the surface, so a failed render has to end the test here.
  ASSERT_NE(f, nullptr);
  Rgba underCurtain = PixelAt(f, 480, 290);
  EXPECT_LT(underCurtain.r, 120);  // the red box is under the curtain
  EXPECT_GOLDEN(f, "ui_nine_slice_groups_sort_order");
}

TEST_F(UiTest, WorldSpaceCanvasIsSeenAndHitThroughTheCamera) {
  Graphics::SetScreenSize(640, 360);
  // On a 360-high screen one world unit is again one pixel, now with world x 1000 in the middle.
  Camera* cam = MakeCamera(180, {0.66f, 0.83f, 0.85f, 1});
  cam->transform()->SetPosition({1000, 0});  // the view moved along the street
  auto* hero = GameObject::Create("Hero");
  hero->transform()->SetPosition({900, -150});
  auto* heroSprite = hero->AddComponent<SpriteRenderer>();
  heroSprite->SetSpritePath("sprites/fennow/idle_0.svg");
  heroSprite->sortingOrder = 0;
  auto* canvasGo = GameObject::Create("BubbleCanvas");
  canvasGo->transform()->SetPosition({960, 110});
  auto* canvas = canvasGo->AddComponent<Canvas>();
  // A canvas in the world takes its place from its own transform and its size from its
  // RectTransform, in world units, and not from the screen.
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  // Ranks the canvas above the hero's 0. The screen canvases in the other tests are ranked by
  // sortOrder instead.
  canvas->sortingOrder = 5;
  canvasGo->AddComponent<RectTransform>()->size = {300, 110};
  auto* bubble = Element("Bubble", canvasGo->transform(), {0, 0}, {300, 110});
  bubble->GetComponent<RectTransform>()->stretch = true;
  // With stretch on, the rect follows its parent, so a zero size adds nothing and the bubble comes
  // out exactly as wide as the canvas, 300.
  bubble->GetComponent<RectTransform>()->size = {0, 0};
  bubble->GetComponent<Image>()->SetSpritePath("sprites/ui/speech_bubble.svg");
  // Reaches from x -80 to -40 and y -76 to -44 around the canvas centre, so the tap on the centre
  // misses it and goes to Bubble even though the tail is made later.
  auto* tail = Element("Tail", canvasGo->transform(), {-60, -60}, {40, 32});
  tail->GetComponent<Image>()->SetSpritePath("sprites/ui/speech_bubble_tail.svg");
  Frame();
  EXPECT_EQ(RectTransform::SpaceRect(bubble).width, 300);
  // World (960, 110) is screen (320 - 40, 180 - 110) with the camera at x 1000.
  PointerRouter::Route({P(1, {280, 70}, true, false, true)});
  EXPECT_EQ(Take(), (Events{"Bubble.enter#1", "Bubble.down#1", "Bubble.up#1", "Bubble.click#1", "Bubble.exit#1"}));
  SDL_Surface* f = Render(640, 360);
  ASSERT_NE(f, nullptr);
  EXPECT_GOLDEN(f, "ui_world_space_canvas");
}

// What shows decides what a pointer hits: a window faded out by its group, a row whose labels
// are all transparent, or an element that draws nothing at all lets the pointer through to what
// is drawn below; a transparent hit area counts through the label it holds.
TEST_F(UiTest, PointersPassOverUiThatShowsNothing) {
  // areaAlpha belongs to Row's own image and labelAlpha to its child's. In the cases without a
  // label labelAlpha is not used.
  struct Case {
    const char* name;
    float groupAlpha, areaAlpha, labelAlpha;
    bool withLabel;
    const char* hit;
  };
  const Case cases[] = {
      {"open row", 1, 0, 1, true, "Row"},
      {"closed row (labels faded)", 1, 0, 0, true, "Below"},
      {"window group faded out", 0, 1, 1, true, "Below"},
      {"half-faded group", 0.5f, 0, 1, true, "Row"},
      {"opaque element", 1, 1, 0, false, "Row"},
      {"transparent element", 1, 0, 0, false, "Below"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointerRouter::Reset();
    Canvas* canvas = MakeCanvas("Hud");
    Element("Below", canvas->transform(), {0, 0}, {400, 400});
    auto* window = GameObject::Create("Window", canvas->transform());
    window->AddComponent<CanvasGroup>()->alpha = c.groupAlpha;
    auto* row = Element("Row", window->transform(), {0, 0}, {200, 60});
    row->GetComponent<Image>()->color.a = c.areaAlpha;
    if (c.withLabel) {
      auto* label = GameObject::Create("Label", row->transform());
      label->AddComponent<RectTransform>()->size = {100, 30};
      Image* img = label->AddComponent<Image>();
      // The label itself can never be the hit, so a visible label has to make Row the answer and
      // not "Label".
      img->raycastTarget = false;
      img->color.a = c.labelAlpha;
    }
    // Below covers this point in each case, so there is an object whose name can be read even when
    // Row is passed over.
    EXPECT_EQ(PointerRouter::Hit({640, 360})->name, c.hit);
    // The old canvas has to be gone before the next round, or its elements would still lie over
    // the same point as the new ones.
    Destroy(canvas->gameObject());
    Frame();
  }
}

// World objects with colliders are ranked by the draw list, whatever order the physics finds
// them in: the one drawn on top wins, one that shows nothing is passed over, and an invisible hit
// area (no drawing at all) lies under everything drawn.
TEST_F(UiTest, WorldCollidersGoToTheTopmostDrawnObject) {
  MakeCamera(360);
  // The objects all stay at the world origin, screen (640, 360), so they overlap completely and
  // only their rank decides. Without a sprite, order and alpha have no effect.
  auto make = [&](const char* name, int order, float alpha, bool drawn) {
    auto* go = GameObject::Create(name);
    go->AddComponent<BoxCollider2D>()->size = {100, 100};
    if (drawn) {
      auto* sprite = go->AddComponent<SpriteRenderer>();
      sprite->SetSpritePath("sprites/ui/prompt_button.svg");
      sprite->sortingOrder = order;
      sprite->color.a = alpha;
    }
    go->AddComponent<PointerLog>(&events_);
    return go;
  };
  // Made in an order that matches neither the sorting order nor the expected results, so a router
  // that took the first or last object made would fail.
  GameObject* area = make("HitArea", 0, 1, false);
  GameObject* top = make("Top", 20, 1, true);
  GameObject* hidden = make("HiddenOnTop", 30, 0, true);
  GameObject* low = make("Low", 10, 1, true);
  Frame();
  // HiddenOnTop has the highest order but alpha 0, so Top with 20 wins over Low with 10.
  EXPECT_EQ(PointerRouter::Hit({640, 360}), top);
  // No frame runs between these changes and the next Hit, so the answer has to follow the current
  // colour.
  top->GetComponent<SpriteRenderer>()->color.a = 0;
  EXPECT_EQ(PointerRouter::Hit({640, 360}), low);
  hidden->GetComponent<SpriteRenderer>()->color.a = 1;
  EXPECT_EQ(PointerRouter::Hit({640, 360}), hidden);
  hidden->SetActive(false);
  low->SetActive(false);
  // Top is still transparent from the step above, so with the other two inactive nothing drawn is
  // left and the bare collider is reached.
  EXPECT_EQ(PointerRouter::Hit({640, 360}), area);
  PointerRouter::Route({P(1, {640, 360}, true, false, true)});
  EXPECT_EQ(Take(), (Events{"HitArea.enter#1", "HitArea.down#1", "HitArea.up#1", "HitArea.click#1", "HitArea.exit#1"}));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

using namespace engine;

class UiLayoutTest : public RenderTest {};

// Headless runs draw nothing, yet UI positions (and colliders on UI elements) must be where the
// screen puts them.
TEST_F(UiLayoutTest, ScreenCanvasIsLaidOutWithoutDrawing) {
  Graphics::SetScreenSize(1280, 720);
  auto* hud = GameObject::Create("Hud");
  hud->AddComponent<Canvas>();
  auto* button = GameObject::Create("Button", hud->transform());
  button->transform()->SetLocalPosition({100, -50});
  Frame();
  // UI positions are screen pixels with y up: 640 + 100 = 740 and 360 - 50 = 310.
  EXPECT_EQ(button->transform()->position(), (Vec3{740, 310, 0}));
  Graphics::SetScreenSize(2560, 1440);
  Frame();
  // Twice the screen size doubles the scale, so the offset grows as well: 1280 + 200 = 1480 and
  // 720 - 100 = 620.
  EXPECT_EQ(button->transform()->position(), (Vec3{1480, 620, 0}));
}

}  // namespace
}  // namespace enginetest
