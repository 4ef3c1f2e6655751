// The tea book: opening with the Book action only while the hero may move, page turns, colour
// and line-art pages, the dream tea's blank text, closing, and the language files.

#include <gtest/gtest.h>

#include "engine/scene/instantiate.h"
#include "engine/text/text_label.h"
#include "src/teabook/entry_handler.h"
#include "src/teabook/tea_book.h"
#include "src/teabook/tea_book_entry.h"
#include "tests/game/world/hero_fixture.h"

namespace gametest {
namespace {

using fennow::TeaBook::TeaBook;

// The book starts closed and the save has no hasBook flag, so a test that needs the pages sets
// that flag before calling OpenFully. Language is set before the prefab is made, so its texts are
// English.
class TeaBookTest : public HeroTest {
 protected:
  void SetUp() override {
    MakeHero();
    settings->SetLanguage("en");
    engine::GameObject* go = engine::InstantiatePrefab("TeaBook");
    ASSERT_NE(go, nullptr);
    book = go->GetComponent<TeaBook>();
    Frame();
  }
  // The action is held for one frame and released for the next, so each call is one separate
  // press.
  void PressBook() {
    engine_->input().InjectAction("Book", true);
    Frame();
    engine_->input().InjectAction("Book", false);
    Frame();
  }
  void Flip(float dir) {
    engine_->input().InjectAxis("Move Horizontal", dir);
    Frame();
    engine_->input().InjectAxis("Move Horizontal", 0);
    Frame();
  }
  // This needs the hasBook flag and a hero who may move; otherwise the opening never begins and
  // the ASSERT fails after 120 frames.
  void OpenFully() {
    PressBook();
    for (int i = 0; i < 120 && !book->BookIsOpen(); ++i) Frame();
    ASSERT_TRUE(book->BookIsOpen());
  }
  std::string Label(const char* path) {
    return engine::World::Get().Find(std::string("TeaBook/") + path)->GetComponent<engine::TextLabel>()->text;
  }
  // The sprite's path ends in _color or _line, which is how the tests tell a collected tea's page
  // from line art.
  std::string PageSprite() {
    return engine::World::Get().Find("TeaBook/Page")->GetComponent<engine::SpriteRenderer>()->spritePath();
  }
  TeaBook* book = nullptr;
};

TEST_F(TeaBookTest, OpensOnlyWithTheBookAndWhileTheHeroMayMove) {
  PressBook();
  EXPECT_FALSE(book->IsBusy());  // no book yet
  save->SetFlag("hasBook", 1);
  controller->movementEnabled = false;  // in a conversation, on the map, paused
  PressBook();
  EXPECT_FALSE(book->IsBusy());
  controller->movementEnabled = true;
  PressBook();
  EXPECT_TRUE(book->IsBusy());
  EXPECT_FALSE(controller->movementEnabled);
  PressBook();  // during the opening: ignored
  for (int i = 0; i < 120 && !book->BookIsOpen(); ++i) Frame();
  EXPECT_TRUE(book->BookIsOpen());
  EXPECT_TRUE(book->IsInIndex());
  // The open book sits 1080 units above where it rests when closed.
  EXPECT_NEAR(book->transform()->position().y, book->InitialY() + 1080, 1);
  // Rows count from 0 like the entries, so Row1 is honey and Row12 the dream tea. Only the dream
  // tea hides its name; honey shows although it has not been collected.
  EXPECT_EQ(Label("Contents/Row1"), "Honey Tea");
  EXPECT_EQ(Label("Contents/Row12"), "? ? ?");
}

TEST_F(TeaBookTest, PagesShowColourForCollectedTeasLineArtOtherwiseAndTheDreamStaysBlank) {
  save->SetFlag("hasBook", 1);
  save->SetFlag("honey", 1);
  OpenFully();
  Flip(-1);  // on the contents: nothing
  EXPECT_TRUE(book->IsInIndex());
  // The first turn leaves the contents for entry 0, so the contents page lies before the first
  // entry and is not counted as one.
  Flip(1);
  EXPECT_FALSE(book->IsInIndex());
  EXPECT_EQ(book->CurrentEntry(), 0);
  EXPECT_EQ(PageSprite(), "sprites/teabook/page_basics_a_line.svg");
  EXPECT_EQ(Label("Page/Title"), "Morning Black Tea");  // text shows although not collected
  Flip(1);
  EXPECT_EQ(PageSprite(), "sprites/teabook/page_honey_color.svg");
  EXPECT_EQ(Label("Page/Title"), "Honey Tea");
  // From entry 1, eleven turns lead to entry 12, the last of the thirteen.
  for (int i = 0; i < 11; ++i) Flip(1);
  EXPECT_EQ(book->CurrentEntry(), 12);
  EXPECT_EQ(PageSprite(), "sprites/teabook/page_dream_tea_line.svg");
  EXPECT_EQ(Label("Page/Title"), "");
  EXPECT_EQ(Label("Page/Right"), "");
  Flip(1);  // past the last: stays
  EXPECT_EQ(book->CurrentEntry(), 12);
  save->SetFlag("dream_tea", 1);
  // The page is already on view when the flag is set, so turning away and back makes the book draw
  // it again with the new flag.
  Flip(-1);
  Flip(1);
  EXPECT_EQ(PageSprite(), "sprites/teabook/page_dream_tea_color.svg");
  EXPECT_EQ(Label("Page/Title"), "Dream Tea");
  // Twelve turns go from entry 12 back to entry 0 and the thirteenth reaches the contents, where
  // the page object is switched off.
  for (int i = 0; i < 13; ++i) Flip(-1);
  EXPECT_TRUE(book->IsInIndex());
  EXPECT_FALSE(engine::World::Get().FindByPath("TeaBook/Page")->activeSelf());
}

TEST_F(TeaBookTest, ClosingFromTheEntriesHidesTheCoverAtOnceAndGivesMovementBack) {
  save->SetFlag("hasBook", 1);
  OpenFully();
  Flip(1);
  PressBook();
  EXPECT_FALSE(book->BookIsOpen());
  auto* cover = engine::World::Get().Find("TeaBook/Cover")->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(cover->color.a, 0);
  // The book counts as closed at once, but the hero stays still until it has slid back down,
  // within the next 60 frames.
  EXPECT_FALSE(controller->movementEnabled);
  Frame(60);
  EXPECT_TRUE(controller->movementEnabled);
  EXPECT_FALSE(book->IsBusy());
  EXPECT_NEAR(book->transform()->position().y, book->InitialY(), 1);
  // Reopening starts on the contents page and turns to entry 0 again.
  OpenFully();
  Flip(1);
  EXPECT_EQ(book->CurrentEntry(), 0);
}

TEST(TeaBookText, EveryLanguageHasAllThirteenTeasAndBadFilesFailClearly) {
  const char* ids[] = {"basics_a", "honey",   "ginger",  "lemon_verbena", "lemon_balm", "rooibos",  "chamomile",
                       "mint",     "rosehip", "jasmine", "hibiscus",      "cookies",    "dream_tea"};
  for (const char* code : {"en", "jp", "sch", "es", "bpor", "fr", "ger", "rus"}) {
    auto w = fennow::TeaBook::TeaBookEntryContentWrapper::Load(code);
    ASSERT_TRUE(w) << code;
    ASSERT_EQ(w->Entries.size(), 13u) << code;
    // The order is checked as well as the names, because pages are reached by their index in this
    // list. Only the left text may be empty.
    for (std::size_t i = 0; i < 13; ++i) {
      EXPECT_EQ(w->Entries[i].id, ids[i]) << code;
      EXPECT_FALSE(w->Entries[i].title.empty() || w->Entries[i].rightText.empty()) << code << ids[i];
    }
  }
  engine::LogCapture log;
  using W = fennow::TeaBook::TeaBookEntryContentWrapper;
  // Text that is empty or has the wrong type for the list fails as a whole and gives no result.
  EXPECT_FALSE(W::Parse("", "x"));
  EXPECT_FALSE(W::Parse("{\"Entries\": 3}", "x"));
  auto partial = W::Parse(R"({"Entries": [{"id": "honey", "title": 1}, {"id": "mint", "title": "M",
      "leftText": "", "rightText": "r", "extra": true}]})",
                          "x");
  ASSERT_TRUE(partial);
  // A single bad entry costs only itself: honey has a number as its title and is dropped with an
  // error, while mint is kept despite its empty left text and an unknown field.
  ASSERT_EQ(partial->Entries.size(), 1u);
  EXPECT_EQ(partial->Entries[0].id, "mint");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TeaBook] x: Entries[0].title: expected a string, got a number"));
  EXPECT_FALSE(W::Load("../../etc"));
}

}  // namespace
}  // namespace gametest
