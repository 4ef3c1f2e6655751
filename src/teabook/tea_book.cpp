/*
 * Drives the book from key press to page turn. Update reads the input and starts one of two timed
 * routines, StartOpen or StartClose; once the book is open it passes horizontal presses to
 * HandlePageFlipping, which moves between the contents page and the tea pages. The flags
 * isOpening, isClosing and bookIsOpen decide which input counts, and isInIndex tells which kind of
 * page is showing. The hero's movement is switched off on opening and given back by a separate
 * timer on closing.
 */
#include "src/teabook/tea_book.h"

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "src/core/audio_source_handler.h"
#include "src/core/game_manager.h"
#include "src/core/global_flags.h"
#include "src/core/input_manager.h"
#include "src/core/random_audio_queue.h"
#include "src/core/settings.h"
#include "src/story/events/event_utilities.h"
#include "src/teabook/entry_handler.h"
#include "src/teabook/tea_book_button.h"
#include "src/teabook/tea_book_controls.h"
#include "src/ui/my_utilities.h"
#include "src/world/player/player_animator.h"
#include "src/world/player/player_controller.h"

namespace fennow::TeaBook {
namespace {

Player::PlayerController* Hero() { return Player::PlayerController::Instance(); }

bool HeroMayMove() {
  Player::PlayerController* pc = Hero();
  return pc && pc->movementEnabled;
}

void HeroTrigger(const std::string& name) {
  Player::PlayerController* pc = Hero();
  if (pc && pc->PlayerAnimator()) pc->PlayerAnimator()->SetAnimatorTrigger(name);
}

// Null when the reference is empty as well as when the object has no sprite renderer, so callers
// need one check only.
engine::SpriteRenderer* SpriteOf(engine::Ref<engine::GameObject>& go) {
  engine::GameObject* g = go.Get();
  return g ? g->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

// Fits the book to the camera. With an orthographicSize of 540, s is 1.5: the default tweenDY of
// 720 becomes 1080 and the scale grows by 1.5, or by 1.65 on mobile. The extra 1.1 enlarges the
// book but not the distance it travels. initialY is the resting height that StartClose returns to.
void TeaBook::Awake() {
  initialY = transform()->position().y;
  engine::Camera* cam = engine::Camera::main();
  float s = cam ? cam->orthographicSize / 360.0f : 1.0f;
  float k = s * (GameManagement::GlobalFlags::IS_MOBILE() ? 1.1f : 1.0f);
  engine::Vec3 scale = transform()->localScale();
  transform()->SetLocalScale({scale.x * k, scale.y * k, scale.z});
  tweenDY *= s;

  auto* gm = GameManagement::GameManager::Instance();
  std::string language = gm && gm->Settings ? gm->Settings->Language() : std::string("sch");
  // Texts are matched to teas by id, not by position. A tea without a match keeps no Content, and
  // if an id occurs twice in the file the later record wins.
  if (auto texts = TeaBookEntryContentWrapper::Load(language))
    for (const TeaBookEntryContent& c : texts->Entries)
      for (TeaBookEntry& e : entries)
        if (e.Id == c.id) e.Content = c;

  audioSourceHandler = gameObject()->GetComponent<Audio::AudioSourceHandler>();
  randomPageAudio = gameObject()->GetComponent<Audio::RandomAudioQueue>();
}

void TeaBook::PlaySound(const std::string& name) {
  if (audioSourceHandler) audioSourceHandler->PlayAudioByName(name);
}

void TeaBook::PlayPageSound() {
  if (randomPageAudio) randomPageAudio->PlayRandomSound();
}

// Only x follows the screen centre; y is kept as read, since the MoveY tweens drive it.
void TeaBook::FixedUpdate() {
  engine::Vec3 p = transform()->position();
  p.x = Tools::MyUtilities::GetScreenCenterWorld().x;
  transform()->SetPosition(p);
}

void TeaBook::Update() {
  auto* gm = GameManagement::GameManager::Instance();
  GameManagement::InputManager* input = gm ? gm->InputManager : nullptr;
  bool toggle = input && input->GetButtonDown(GameManagement::InputAction::Book);
  if (GameManagement::GlobalFlags::IS_MOBILE())
    if (TeaBookButton* b = closeButton.Get(); b && b->IsDown) toggle = true;

  // Presses are dropped while a routine runs, so opening and closing cannot overlap.
  if (toggle && !isOpening && !isClosing) {
    // Opening needs a hero who may move, and closing one who may not, which is the state that
    // opening leaves behind.
    if (Events::EventUtilities::FlagExistsAndIsValue(hasBookFlag, 1) && !bookIsOpen && HeroMayMove()) {
      HeroTrigger("read_book");
      Hero()->movementEnabled = false;
      StartOpen();
      PlaySound("Open");
    } else if (bookIsOpen && Hero() && !Hero()->movementEnabled) {
      HeroTrigger("read_book");
      ReleaseMovementLater();
      StartClose();
      bookIsOpen = false;
      PlaySound("Close");
    }
  }
  // bookIsOpen is read after the toggle, so a press that closes the book cannot also turn a page
  // in the same frame.
  if (bookIsOpen && input) {
    int d = input->GetAxisDown("horizontal");
    if (d != 0) HandlePageFlipping(d);
  }
}

void TeaBook::SetCoverColour(float r, float g, float b, float a) {
  if (engine::SpriteRenderer* c = SpriteOf(cover)) c->color = {r, g, b, a};
}

void TeaBook::SetContentsColour(float r, float g, float b, float a) {
  if (engine::SpriteRenderer* c = SpriteOf(tableOfContents)) c->color = {r, g, b, a};
  if (engine::GameObject* toc = tableOfContents.Get())
    // Labels keep their ink; the colour's opacity is what they take.
    for (engine::TextLabel* label : toc->GetComponentsInChildren<engine::TextLabel>(true)) label->color.a = a;
}

// Raises the book and fades the cover in, then prepares the contents and triggers the cover
// animation. With the default times the cover opens after 0.25 seconds and the book counts as open
// after 0.25 + 0.35 = 0.6 seconds; until then page turns are ignored by Update.
void TeaBook::StartOpen() {
  isOpening = true;
  // self is a parameter, not a capture: a coroutine copies its parameters into its own frame,
  // while captures would stay in the temporary lambda object.
  StartRoutine([](TeaBook* self) -> engine::Routine {
    engine::Tweens::MoveY(self->transform(), self->initialY + self->tweenDY, self->tweenDuration)
        .SetEase(self->tweenEase)
        .SetLink(self->gameObject());
    if (engine::SpriteRenderer* c = SpriteOf(self->cover))
      engine::Tweens::Fade(c, 1.0f, self->fadeDuration).SetEase(self->tweenEase).SetLink(c->gameObject());
    co_await engine::WaitForSeconds(self->fadeDuration);

    if (engine::SpriteRenderer* toc = SpriteOf(self->tableOfContents)) toc->SetSpritePath(self->normalTableOfContents);
    // Refilled at each opening, so a secret tea found since the last time gets its title.
    self->FillContentsRows();
    self->SetContentsColour(1, 1, 1, 1);
    if (engine::GameObject* c = self->cover.Get())
      if (auto* anim = c->GetComponent<engine::Animator>()) anim->SetTrigger("open");
    if (TeaBookControls* controls = self->teaBookControls.Get()) {
      controls->FadeControls(1);
      controls->SetLeftArrow(false);
      controls->SetRightArrow(true);
      controls->SetCloseArrow(true);
    }
    co_await engine::WaitForSeconds(self->coverOpenAnimation);
    self->bookIsOpen = true;
    self->isInIndex = true;
    self->isOpening = false;
  }(this));
}

void TeaBook::StartClose() {
  isClosing = true;
  StartRoutine([](TeaBook* self) -> engine::Routine {
    if (TeaBookControls* controls = self->teaBookControls.Get()) controls->FadeControls(0);
    engine::Tweens::MoveY(self->transform(), self->initialY, self->tweenDuration)
        .SetEase(self->tweenEase)
        .SetLink(self->gameObject());
    if (self->isInIndex) {
      if (engine::SpriteRenderer* c = SpriteOf(self->cover))
        engine::Tweens::Fade(c, 0.0f, self->tweenDuration).SetEase(self->tweenEase).SetLink(c->gameObject());
      if (engine::SpriteRenderer* toc = SpriteOf(self->tableOfContents)) {
        engine::Tweens::Fade(toc, 0.0f, self->tweenDuration).SetEase(self->tweenEase).SetLink(toc->gameObject());
        toc->SetSpritePath(self->trimmedTableOfContents);
      }
      if (engine::GameObject* toc = self->tableOfContents.Get())
        for (engine::TextLabel* label : toc->GetComponentsInChildren<engine::TextLabel>(true))
          engine::Tweens::Fade(label, 0.0f, self->tweenDuration).SetEase(self->tweenEase).SetLink(label->gameObject());
    } else {
      // Turning to a tea page made the cover black and transparent; this restores white at zero
      // opacity, ready for the fade of the next opening.
      self->SetCoverColour(1, 1, 1, 0);
      self->SetContentsColour(0, 0, 0, 0);
      if (EntryHandler* page = self->entryHandler.Get()) page->FadeContent(0, self->tweenDuration, self->tweenEase);
    }
    co_await engine::WaitForSeconds(self->tweenDuration);
    if (engine::GameObject* c = self->cover.Get())
      if (auto* anim = c->GetComponent<engine::Animator>()) anim->SetTrigger("close");
    self->isClosing = false;
  }(this));
}

// Runs apart from the closing routine. By default the hero can walk after 0.3 seconds, while
// isClosing holds until 0.4.
void TeaBook::ReleaseMovementLater() {
  StartRoutine([](float seconds) -> engine::Routine {
    co_await engine::WaitForSeconds(seconds);
    // Fetched again after the wait, because the player may have gone in the meantime.
    if (Player::PlayerController* pc = Player::PlayerController::Instance()) pc->movementEnabled = true;
  }(closeBookDuration));
}

void TeaBook::ButtonCloseBook() {
  if (!bookIsOpen || isOpening || isClosing) return;
  HeroTrigger("read_book");
  ReleaseMovementLater();
  StartClose();
  bookIsOpen = false;
  if (TeaBookControls* controls = teaBookControls.Get()) {
    controls->SetLeftArrow(false);
    controls->SetRightArrow(false);
    controls->SetCloseArrow(false);
  }
  PlaySound("Close");
}

// Pairs rows and entries by index and stops at the shorter list; with 12 rows and 10 teas the last
// two rows keep their text. A tea without loaded texts also shows question marks.
void TeaBook::FillContentsRows() {
  engine::GameObject* toc = tableOfContents.Get();
  if (!toc) return;
  std::vector<engine::TextLabel*> rows = toc->GetComponentsInChildren<engine::TextLabel>(true);
  for (std::size_t i = 0; i < rows.size() && i < entries.size(); ++i) {
    const TeaBookEntry& e = entries[i];
    bool secret = e.Id == "dream_tea" && !Events::EventUtilities::FlagExistsAndIsValue(e.Id, 1);
    rows[i]->SetText(secret || !e.Content ? std::string("? ? ?") : e.Content->title);
  }
}

// The index must lie within entries. HandlePageFlipping ensures this by its empty check and its
// range check.
void TeaBook::ShowEntry(int index) {
  if (EntryHandler* page = entryHandler.Get()) page->SetEntryToContent(entries[static_cast<std::size_t>(index)]);
}

// With three teas, right from the contents shows entry 0, and two more steps reach entry 2.
// Another step right gives 3, which is set back to 2 without a sound. Left from entry 0 gives -1
// and returns to the contents, where only a step right does anything.
void TeaBook::HandlePageFlipping(int d) {
  if (entries.empty()) return;
  TeaBookControls* controls = teaBookControls.Get();
  if (isInIndex) {
    if (d != 1) return;
    isInIndex = false;
    SetCoverColour(0, 0, 0, 0);
    SetContentsColour(0, 0, 0, 0);
    if (controls) controls->SetLeftArrow(true);
    currentEntry = 0;
    // The page may be inactive after a return to the contents, or faded out by the last close, so
    // both are undone before the tea is shown.
    if (EntryHandler* page = entryHandler.Get()) {
      page->gameObject()->SetActive(true);
      page->SetContentOpaque();
    }
    ShowEntry(0);
    PlayPageSound();
    return;
  }
  currentEntry += d;
  const int count = static_cast<int>(entries.size());
  if (currentEntry >= 0 && currentEntry < count) {
    ShowEntry(currentEntry);
    PlayPageSound();
    if (controls) controls->SetRightArrow(currentEntry != count - 1);
  } else if (currentEntry >= count) {
    currentEntry = count - 1;
  } else {
    isInIndex = true;
    SetCoverColour(1, 1, 1, 1);
    SetContentsColour(1, 1, 1, 1);
    if (controls) controls->SetLeftArrow(false);
    if (EntryHandler* page = entryHandler.Get()) page->gameObject()->SetActive(false);
    PlayPageSound();
  }
}

}  // namespace fennow::TeaBook
