// Wren's stall: the grid, the fit rule, snapping and returns, turning, growing toward the stall,
// the hints, the end, and the canvas fit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/polygon_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_cache.h"
#include "src/minigames/stall/puzzle_grid.h"
#include "src/minigames/stall/stall_hints.h"
#include "src/minigames/stall/stall_piece.h"
#include "src/minigames/stall/stall_piece_picker.h"
#include "src/minigames/stall/stall_space_controller.h"
#include "src/minigames/stall/wren_stall_cursor_behaviour.h"
#include "src/minigames/stall/wren_stall_manager.h"
#include "tests/game/minigames/minigame_fixture.h"

namespace gametest {
namespace {

namespace st = fennow::Minigames::Stall;
using Refs = std::vector<engine::Ref<engine::GameObject>>;

// The helpers build loose grid points and pieces without a stall or tray. Points are linked to
// pieces either by physics contacts, which need frames to run, or by calling SetOwner directly.
class StallTest : public MinigameTest {
 protected:
  // A grid point at a world position (100 units apart in these tests).
  st::StallSpaceController* Space(engine::Vec2 at) {
    auto* go = engine::GameObject::Create("Space");
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->isTrigger = true;
    // Small, so that what counts as covering a point is decided almost entirely by the piece's
    // outline.
    c->radius = 4;
    return go->AddComponent<st::StallSpaceController>();
  }

  // A 2 x 2 square piece of 100-unit cells, its collider a hair inside its outline.
  st::StallPiece* Square(engine::Vec2 at) {
    auto* go = engine::GameObject::Create("Piece");
    go->transform()->SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::SpriteRenderer>();
    auto* poly = go->AddComponent<engine::PolygonCollider2D>();
    poly->isTrigger = true;
    // With the point's radius of 4, the square reaches 99 units from its centre to each side. That
    // 198-wide span can hold two points of a 100-unit row but never three, so a 2 x 2 piece cannot
    // touch more than four points.
    poly->points = {{-95, -95}, {95, -95}, {95, 95}, {-95, 95}};
    auto* p = go->AddComponent<st::StallPiece>();
    p->returnSoundMinimumDistance = 150;
    p->InitializeValues(nullptr);
    return p;
  }

  // The fit rule and the pieces deal in game objects, so the controllers are turned into
  // references to theirs.
  static Refs RefsOf(std::initializer_list<st::StallSpaceController*> spaces) {
    Refs out;
    for (auto* s : spaces) out.emplace_back(s->gameObject());
    return out;
  }
};

TEST_F(StallTest, TheFitRule) {
  st::StallPiece* piece = Square({0, 0});
  st::StallPiece* other = Square({500, 0});
  std::vector<st::StallSpaceController*> s;
  // The points lie far from both squares and no frame runs, so contacts play no part: only the
  // list passed in and the owners set below decide each row.
  for (int i = 0; i < 6; ++i) s.push_back(Space({1000.0f + 100.0f * static_cast<float>(i), 0}));
  s[4]->SetOwner(other->gameObject());
  s[5]->SetOwner(piece->gameObject());
  struct Row {
    Refs points;
    bool fits;
    const char* why;
  } rows[] = {
      {RefsOf({s[0], s[1], s[2], s[3]}), true, "four free points"},
      {RefsOf({s[0], s[1], s[2]}), false, "three"},
      {RefsOf({s[0], s[1], s[2], s[3], s[5]}), false, "five"},
      {RefsOf({s[0], s[1], s[2], s[4]}), false, "one owned by another piece"},
      {RefsOf({s[0], s[1], s[2], s[5]}), true, "its own point counts as free"},
  };
  // A fit needs exactly four points, each either free or already owned by this piece. Without the
  // last exception a piece could not be put down again where it overlaps its own old place.
  for (const Row& r : rows) EXPECT_EQ(piece->isValidAssignment(r.points), r.fits) << r.why;
}

TEST_F(StallTest, DroppedOverFourFreePointsTheSquareSnapsToTheirMiddle) {
  // Filled row by row from the top left, so the index is 3r + c: grid[4] is the point at (100,
  // -100) and grid[2] the one at (200, 0).
  std::vector<st::StallSpaceController*> grid;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      grid.push_back(Space({100.0f * static_cast<float>(c), -100.0f * static_cast<float>(r)}));
  st::StallPiece* piece = Square({-600, 0});
  Frame();
  piece->transform()->SetPosition({62, -40, 0});  // over points (0,0) (100,0) (0,-100) (100,-100)
  // Moving the transform does not update the contacts at once; the frames let the piece collect
  // the points under it.
  Frame(2);
  ASSERT_TRUE(piece->ReadyForAllocation());
  piece->AllocatePiece();
  EXPECT_TRUE(piece->IsInStall());
  // The middle of x 0 and 100 is 50, and of y 0 and -100 is -50. The z of 1 is the depth of a
  // placed piece; in the tray it was 0.
  EXPECT_EQ(piece->transform()->position(), (engine::Vec3{50, -50, 1}));
  EXPECT_EQ(grid[0]->ReturnOwner(), piece->gameObject());
  EXPECT_EQ(grid[4]->ReturnOwner(), piece->gameObject());
  EXPECT_EQ(grid[2]->ReturnOwner(), nullptr);

  // Carried off the grid (onto no border) and dropped: back to the spot it held.
  piece->transform()->SetPosition({-400, 300, 0});
  Frame(2);
  // Touching no points still counts as ready here, because the piece has a place in the stall to
  // go back to. It returns within the call, with no frame between.
  EXPECT_EQ(piece->AmmountOfSpaces(), 0);
  EXPECT_TRUE(piece->ReadyForAllocation());
  piece->AllocatePiece();
  EXPECT_EQ(piece->transform()->position(), (engine::Vec3{50, -50, 1}));
}

TEST_F(StallTest, OnABorderThePieceAlwaysGoesBackToTheTray) {
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 2; ++r) Space({100.0f * static_cast<float>(c), -100.0f * static_cast<float>(r)});
  auto* border = engine::GameObject::Create("Frame");
  // The border covers y 30 to 50 and the square below reaches up to y 45, so they overlap while
  // the square also covers all four points. A perfect fit must still lose to the border.
  border->transform()->SetPosition({50, 40, 0});
  auto* box = border->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {300, 20};
  border->AddComponent<st::StallBorder>();
  st::StallPiece* piece = Square({-600, 0});
  Frame();
  // Nothing in the test sets this tag; the border component has to do it itself.
  EXPECT_EQ(border->tag, "StallBorder");
  piece->transform()->SetPosition({50, -50, 0});
  Frame(2);
  EXPECT_EQ(piece->AmmountOfSpaces(), 4);
  EXPECT_TRUE(piece->touchingBorder);
  EXPECT_FALSE(piece->ReadyForAllocation());
  piece->AllocatePiece();
  EXPECT_FALSE(piece->IsInStall());
  // While it travels home the piece is blocked. After 40 frames it must be exactly where it was
  // created, with its tray depth of 0, and free again.
  EXPECT_TRUE(piece->IsBlocked());
  Frame(40);
  EXPECT_EQ(piece->transform()->position(), (engine::Vec3{-600, 0, 0}));
  EXPECT_FALSE(piece->IsBlocked());
}

TEST(StallRules, ReturnSounds) {
  struct Row {
    float d;
    const char* sound;
  } rows[] = {{1.5f, "return_piece"}, {4, "return_piece"}, {1.125f, "short_return"},
              {1.4f, "short_return"}, {1.12f, nullptr},    {0, nullptr}};
  for (const Row& r : rows) {
    // With a minimum of 1.5 the full sound starts at 1.5 itself and the short one at three
    // quarters of it, 1.125. Anything nearer gives null, which the next line turns into an empty
    // string because a std::string cannot be built from null.
    const char* got = st::StallPiece::ReturnSound(r.d, 1.5f);
    EXPECT_EQ(got ? std::string(got) : "", r.sound ? std::string(r.sound) : "") << r.d;
  }
}

TEST(StallRules, GrowingTowardTheStall) {
  // Stall at x 10, 6 wide: full size from D = 8. A tray piece at x 0.
  struct Row {
    // The factor is 1 at tray size and 0 at full size. From x0 = 0 it stays 1 over the first fifth
    // of the way to 8, up to 1.6, then falls in a straight line: at 4.8 it is (8 - 4.8) / (8 -
    // 1.6) = 0.5.
    float x, x0, t;
  } rows[] = {{0, 0, 1},  {1.6f, 0, 1}, {4.8f, 0, 0.5f}, {8, 0, 0},
              {12, 0, 0}, {8, 8, 0},    {3, 8, 1}};  // a piece starting at the edge: no room to grow, no division
  for (const Row& r : rows)
    EXPECT_NEAR(st::StallPiece::GrowthFactor(r.x, r.x0, 10, 6), r.t, 1e-5f) << r.x << " from " << r.x0;
}

TEST(StallRules, CanvasFit) {
  struct Row {
    int w, h;
    bool fits;
    float match;
  } rows[] = {
      {1280, 720, true, 1}, {2560, 1080, true, 1}, {1024, 768, true, 0}, {1279, 720, true, 0}, {1280, 0, false, 0.5f}};
  for (const Row& r : rows) {
    // Starts at a value that is neither answer, so the last row can show that a height of zero
    // leaves it untouched. The limit is 16:9, itself included: 1280 x 720 gives 1, while 1279 x
    // 720 is a hair narrower and gives 0.
    float match = 0.5f;
    EXPECT_EQ(st::WrenStallScalerHandler::MatchFor(r.w, r.h, match), r.fits);
    EXPECT_EQ(match, r.match) << r.w << "x" << r.h;
  }
}

TEST_F(StallTest, TurningAndItsCooldown) {
  st::StallPiece* piece = Square({0, 0});
  Frame();
  piece->RotateInDirection("right");
  // The target changes at once; the transform follows over the next frames.
  EXPECT_EQ(piece->targetRotation.z, -90);
  piece->RotateInDirection("right");  // within 0.25 s: ignored
  EXPECT_EQ(piece->targetRotation.z, -90);
  // 20 frames are 0.33 s, past the cooldown of 0.25 s (15 frames), so the next turn is accepted.
  Frame(20);
  piece->RotateInDirection("left");
  EXPECT_EQ(piece->targetRotation.z, 0);
  Frame(20);
  EXPECT_NEAR(piece->transform()->localRotation(), 0, 0.01f);
  // Five turns of 90 from 0 make 450, which must be kept as 90.
  for (int i = 0; i < 5; ++i) {
    piece->RotateInDirection("left");
    Frame(20);
  }
  EXPECT_EQ(piece->targetRotation.z, 90);  // modulo 360
}

TEST_F(StallTest, TheGrid) {
  auto* point = engine::GameObject::Create("PointTemplate");
  point->AddComponent<engine::SpriteRenderer>();
  point->AddComponent<st::StallSpaceController>();
  point->SetActive(false);
  struct Row {
    int w, h;
    std::size_t points;
    engine::Vec3 first, last;
    bool warned;
  } rows[] = {
      {6, 4, 24, {-250, 150, 1}, {250, -150, 1}, false},
      {1, 4, 4, {0, 150, 1}, {0, -150, 1}, true},  // one wide: the column sits in the middle
      {6, 1, 6, {-250, 0, 1}, {250, 0, 1}, true},
  };
  auto sprite = engine::SpriteCache::Load("sprites/ui/menu_row.svg");
  ASSERT_TRUE(sprite);
  for (const Row& r : rows) {
    // An earlier row's warning would otherwise still be in the log and count for this one.
    log_.Clear();
    auto* stall = engine::GameObject::Create("Stall");
    stall->SetActive(false);
    auto* renderer = stall->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    auto* grid = stall->AddComponent<st::PuzzleGrid>();
    grid->stallSpace.object = point;
    grid->puzzleWidth = r.w;
    grid->puzzleHeight = r.h;
    grid->horizontalBias = 0;
    // Paddings that leave a 500 x 300 field whatever the sprite's size.
    grid->horizontalPadding = (sprite->size().x - 500) / 2;
    grid->verticalPadding = (sprite->size().y - 300) / 2;
    grid->pointScale = 1;
    // The grid builds its points when it becomes active, so all its fields have to be set before
    // this.
    stall->SetActive(true);
    engine::Transform* t = stall->transform();
    ASSERT_EQ(t->childCount(), r.points) << r.w << "x" << r.h;
    EXPECT_EQ(t->GetChild(0)->localPosition(), r.first);
    EXPECT_EQ(t->GetChild(r.points - 1)->localPosition(), r.last);
    EXPECT_EQ(log_.Contains("has no spacing"), r.warned);
    // The points serve as contacts only; their sprites must be switched off.
    EXPECT_FALSE(t->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()->enabled());
    engine::Destroy(stall);
    Frame();
  }
}

TEST_F(StallTest, TheTrayAndTheEnd) {
  auto* stall = engine::GameObject::Create("Stall");
  stall->AddComponent<engine::SpriteRenderer>();
  auto* trayGo = engine::GameObject::Create("Tray", stall->transform());
  trayGo->SetActive(false);
  auto* tray = trayGo->AddComponent<st::StallPiecePicker>();
  std::vector<engine::GameObject*> looks;
  for (int i = 0; i < 3; ++i) {
    st::StallPiece* look = Square({0, 0});
    // The looks are only patterns to copy from. Kept inactive, they take no part in the scene
    // beside the copies.
    look->gameObject()->SetActive(false);
    engine::ObjectTemplate t;
    t.object = look->gameObject();
    tray->pieces.push_back(t);
  }
  tray->initialXPosition = 0;
  tray->initialYPosition = 0;
  tray->xSeparation = 200;
  tray->ySeparation = 300;
  trayGo->SetActive(true);
  ASSERT_EQ(tray->instancedPieces.size(), 3u);
  EXPECT_EQ(tray->instancedPieces[1]->transform()->localPosition(), (engine::Vec3{200, 0, -1}));
  // The third piece starts a new row: its x is back at the start and its y is one separation
  // lower.
  EXPECT_EQ(tray->instancedPieces[2]->transform()->localPosition(), (engine::Vec3{0, -300, -1}));
  for (st::StallPiece* p : tray->instancedPieces) {
    float z = p->transform()->localRotation();
    // The test fixes the set of allowed turns, not which one a piece gets.
    EXPECT_TRUE(z == 0 || z == 90 || z == 180) << z;
    // The tray is never told its stall; the pieces get the tray's parent.
    EXPECT_EQ(p->originStall.Get(), stall);
  }

  auto* managerGo = engine::GameObject::Create("Manager");
  auto* manager = managerGo->AddComponent<st::WrenStallManager>();
  manager->piecePicker = tray;
  manager->flagName = "stallComplete";
  manager->targetScene = "NoSuchWorldScene";
  tray->ApplyFadeToPieces(tray->instancedPieces[0]);
  // The piece passed in keeps its full alpha and the others drop to 0.8.
  EXPECT_EQ(tray->instancedPieces[0]->Sprite()->color.a, 1);
  EXPECT_FLOAT_EQ(tray->instancedPieces[1]->Sprite()->color.a, 0.8f);
  // Set directly in place of a real drop, because the manager's end check is what is tested. Two
  // of the three must not be enough.
  tray->instancedPieces[0]->inStall = true;
  tray->instancedPieces[1]->inStall = true;
  Frame();
  EXPECT_FALSE(manager->minigameEnded);
  tray->instancedPieces[2]->inStall = true;
  Frame();
  EXPECT_TRUE(manager->minigameEnded);
  // Six seconds leave room for the celebration and its wait before the flag is written.
  Frame(6 * 60);
  EXPECT_EQ(save->GetFlag("stallComplete"), 1);
}

TEST_F(StallTest, AnOutlineIsPlacedWhenOnePieceOwnsAllItsPoints) {
  auto* outlineGo = engine::GameObject::Create("Outline");
  outlineGo->AddComponent<engine::SpriteRenderer>();
  auto* outline = outlineGo->AddComponent<st::HintPieceController>();
  // Both squares share a spot, which does no harm: no frame runs, so the owners are only those set
  // by hand.
  st::StallPiece* a = Square({0, 0});
  st::StallPiece* b = Square({0, 0});
  std::vector<st::StallSpaceController*> s;
  for (int i = 0; i < 4; ++i) {
    s.push_back(Space({1000.0f + 10.0f * static_cast<float>(i), 0}));
    outline->spaces.emplace_back(s.back());
  }
  EXPECT_FALSE(outline->HasCorrectAllocation());
  for (auto* sp : s) sp->SetOwner(a->gameObject());
  EXPECT_TRUE(outline->HasCorrectAllocation());
  // Every point is still taken, but by two pieces, so counting taken points would give the wrong
  // answer.
  s[3]->SetOwner(b->gameObject());
  EXPECT_FALSE(outline->HasCorrectAllocation());
  // An outline without points must not count as placed, though a plain loop over an empty list
  // would find nothing wrong with it.
  outline->spaces.clear();
  EXPECT_FALSE(outline->HasCorrectAllocation());
}

TEST_F(StallTest, TheHintButtonComesAfterItsTimer) {
  auto* button = engine::GameObject::Create("HintButton");
  auto* go = engine::GameObject::Create("Hints");
  go->SetActive(false);
  auto* hints = go->AddComponent<st::StallHintController>();
  hints->hintButton = button;
  hints->firstHintTimer = 2;
  hints->nextHintsTimer = 1;
  // The timers are set before the object becomes active. The first hint is due after 2 s, or 120
  // frames: hidden at 100, shown at 130.
  go->SetActive(true);
  EXPECT_FALSE(button->activeSelf());
  Frame(100);
  EXPECT_FALSE(button->activeSelf());
  Frame(30);
  EXPECT_TRUE(button->activeSelf());
  hints->ShowHint();
  EXPECT_FALSE(button->activeSelf());
  // Later hints use the shorter timer of 1 s, so 70 frames are enough.
  Frame(70);
  EXPECT_TRUE(button->activeSelf());
  hints->TurnOff();
  EXPECT_FALSE(button->activeSelf());
  // Longer than either timer, so a countdown still running after TurnOff would bring the button
  // back.
  Frame(200);
  EXPECT_FALSE(button->activeSelf());
}

// A finger picks a crate up and carries it, and letting go over nothing sends it back. The stick
// switches to the steered hand (it shows), and a held Confirm picks up what the hand is over; a
// finger landing then switches back, drops the crate into the tray and does nothing else.
TEST_F(StallTest, FingerAndSteeredHandTakeTurns) {
  st::StallPiece* piece = Square({-300, 0});
  piece->gameObject()->layer = engine::Layers::FromName("TransparentFX");
  auto* trayGo = engine::GameObject::Create("Tray");
  auto* tray = trayGo->AddComponent<st::StallPiecePicker>();
  tray->instancedPieces.push_back(piece);
  auto* go = engine::GameObject::Create("Cursor");
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {16, 16};
  go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
  engine::GameObject* pointer = engine::GameObject::Create("Pointer", go->transform());
  go->AddComponent<mg::CursorMovement>()->cursorMode = mg::CursorMovement::kReal;
  auto* cursor = go->AddComponent<st::WrenStallCursorBehaviour>();
  cursor->piecesController = tray;
  // The tray was assigned after the component was added, so Awake is called by hand to set the
  // cursor up with it and with the pointer child.
  cursor->Awake();
  Frame(2);
  // Touches are injected in screen points while the pieces live in world units.
  auto screen = [this](float x, float y) { return camera->WorldToScreenPoint({x, y, 0}); };

  engine_->input().InjectTouch(1, screen(-300, 0), true);
  Frame(2);
  engine_->input().InjectTouchMove(1, screen(-200, 50));
  Frame(20);
  EXPECT_TRUE(cursor->carryingPiece);
  // The tolerance of 8 allows the piece to trail the finger a little.
  EXPECT_NEAR(piece->transform()->position().x, -200, 8);
  EXPECT_FALSE(pointer->activeSelf());
  engine_->input().InjectTouch(1, screen(-200, 50), false);
  Frame(2);
  EXPECT_FALSE(cursor->isHoldingConfirm);
  EXPECT_TRUE(piece->IsBlocked());  // on its way back to the tray
  Frame(40);
  EXPECT_NEAR(piece->transform()->position().x, -300, 1);

  engine_->input().InjectAxis("Move Horizontal", 1);
  Frame();
  // One frame of stick is enough to switch over. It is let go at once, or the hand would drift off
  // the piece it is placed on next.
  engine_->input().InjectAxis("Move Horizontal", 0);
  go->transform()->SetPosition({-300, 0, 0});
  Frame(3);
  EXPECT_TRUE(cursor->wasSimulatingCursor);
  EXPECT_TRUE(pointer->activeSelf());
  engine_->input().InjectAction("Confirm", true);
  Frame(3);
  EXPECT_TRUE(cursor->isHoldingConfirm);
  EXPECT_EQ(cursor->currentPiece.Get(), piece);

  // The touch lands far from the piece, so it could not pick it up by itself.
  engine_->input().InjectTouch(1, screen(400, 300), true);  // a finger, while Confirm is held
  Frame(2);
  EXPECT_FALSE(cursor->wasSimulatingCursor);
  // The action is still pressed here, so the switch must clear the hold itself and not wait for a
  // release. The piece is remembered as the last one selected.
  EXPECT_FALSE(cursor->isHoldingConfirm);
  EXPECT_EQ(cursor->lastPieceSelected.Get(), piece);
  EXPECT_FALSE(pointer->activeSelf());
  engine_->input().InjectAction("Confirm", false);
  engine_->input().InjectTouch(1, screen(400, 300), false);
}

}  // namespace
}  // namespace gametest
