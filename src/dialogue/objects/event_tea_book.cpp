/*
 * Prepares a tea's page once in Start, then plays it in and out on request. Start gathers the
 * components beside it, fits the page to the camera and fills the entry with texts and pictures.
 * Showing it lowers the music, raises the page and fades in its words; when the movement ends, a
 * routine makes the pictures opaque, pauses and releases the lock. Hiding fades it all out and
 * brings the music back.
 */
#include "src/dialogue/objects/event_tea_book.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/core/background_audio_track_manager.h"
#include "src/core/game_manager.h"
#include "src/core/settings.h"
#include "src/dialogue/objects/object_helpers.h"
#include "src/teabook/entry_handler.h"
#include "src/ui/vertical_fade_in_tween.h"

namespace fennow::Dialogue {
namespace {

// The track manager sits on the game manager's own object. Callers must expect null when either is
// missing.
Audio::BackgroundAudioTrackManager* Tracks() {
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  return gm ? gm->gameObject()->GetComponent<Audio::BackgroundAudioTrackManager>() : nullptr;
}

std::string SpritePath(const std::string& path) {
  // Only a match at position 0 counts as the prefix: "a/b" becomes "sprites/a/b", while
  // "sprites/a" and an empty path come back unchanged.
  if (path.empty() || path.rfind("sprites/", 0) == 0) return path;
  return "sprites/" + path;
}

}  // namespace

// The colour picture is the page's first child, so the order of children in the scene matters.
// Null when the page, the child or its sprite is missing.
engine::SpriteRenderer* EventTeaBook::colourLayer() const {
  engine::SpriteRenderer* page = newPage.Get();
  if (!page || page->transform()->children().empty()) return nullptr;
  return page->transform()->children().front()->gameObject()->GetComponent<engine::SpriteRenderer>();
}

void EventTeaBook::Start() {
  entryHandler = gameObject()->GetComponent<TeaBook::EntryHandler>();
  tween = gameObject()->GetComponent<Tools::Tweens::VerticalFadeInTween>();
  teaGetAudio = gameObject()->GetComponent<engine::AudioSource>();
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  GameManagement::Settings* settings = gm ? gm->Settings : nullptr;
  if (engine::AudioSource* audio = teaGetAudio.Get(); audio && settings) audio->volume = settings->MusicVolume();

  // A camera size of 540 gives 540 / 360 = 1.5: the page grows by half, and so does the distance
  // it travels below, which keeps the movement in proportion. Without a camera both stay as they
  // are.
  float factor = 1;
  if (const engine::Camera* cam = engine::Camera::main()) factor = cam->orthographicSize / 360.0f;
  engine::Vec3 s = transform()->localScale();
  transform()->SetLocalScale({s.x * factor, s.y * factor, s.z * factor});
  if (Tools::Tweens::VerticalFadeInTween* t = tween.Get()) t->SetTweenDY(t->TweenDY() * factor);
  if (!tween.Get()) engine::Log::Error("[EventTeaBook] " + gameObject()->Path() + " has no VerticalFadeInTween.");

  // The texts have to be in the entry before it goes to the handler at the end. Without settings
  // the language falls back to "sch".
  auto texts = TeaBook::TeaBookEntryContentWrapper::Load(settings ? settings->Language() : "sch");
  if (texts)
    for (const auto& content : texts->Entries)
      if (content.id == entry.Id) {
        // The first entry with this id wins; with no match the entry keeps the content it already
        // had.
        entry.Content = content;
        break;
      }
  if (engine::SpriteRenderer* page = newPage.Get()) page->SetSpritePath(SpritePath(entry.PageLineart));
  if (engine::SpriteRenderer* colour = colourLayer()) colour->SetSpritePath(SpritePath(entry.PageColor));
  // The dream tea's page keeps its pictures but not its words.
  if (entry.Id != "dream_tea")
    if (TeaBook::EntryHandler* handler = entryHandler.Get()) handler->SetEntryToContent(entry);
}

void EventTeaBook::onInvoke() {
  Tools::Tweens::VerticalFadeInTween* t = tween.Get();
  const float duration = t ? t->TweenDuration() : 0.5f;
  const engine::Ease ease = t ? t->TweenEase() : engine::Ease::OutSine;
  // A quarter of the movement's time: with the 0.5 fallback that is 0.125.
  if (Audio::BackgroundAudioTrackManager* tracks = Tracks()) tracks->FadeOutBothSources(duration / 4);
  Objects::CenterHorizontally(*this);
  if (t) {
    // The callback holds a Ref and checks it, since this object may be gone before the movement
    // ends.
    engine::Ref<EventTeaBook> self(this);
    t->TweenIn().first.OnComplete([self] {
      if (EventTeaBook* live = self.Get()) live->StartRoutine(live->pageShown());
    });
  } else {
    // With no movement there is no completion to wait for, so the routine starts directly and the
    // lock is still released.
    StartRoutine(pageShown());
  }
  if (TeaBook::EntryHandler* handler = entryHandler.Get()) handler->FadeContent(1, duration, ease);
  if (engine::AudioSource* audio = teaGetAudio.Get()) audio->Play();
}

engine::Routine EventTeaBook::pageShown() {
  if (engine::SpriteRenderer* page = newPage.Get()) page->color.a = 1;
  if (engine::SpriteRenderer* colour = colourLayer()) colour->color.a = 1;
  // The pause comes on top of the movement: with 0.5 seconds for each, the lock is held for about
  // a second.
  co_await engine::WaitForSeconds(animationDuration);
  releaseLock();
}

void EventTeaBook::onHide() {
  // Read the same way as in onInvoke, so words and pictures leave with the movement's own timing.
  Tools::Tweens::VerticalFadeInTween* t = tween.Get();
  const float duration = t ? t->TweenDuration() : 0.5f;
  const engine::Ease ease = t ? t->TweenEase() : engine::Ease::OutSine;
  if (Audio::BackgroundAudioTrackManager* tracks = Tracks()) tracks->FadeInBothSources();
  if (t) t->TweenOut();
  if (TeaBook::EntryHandler* handler = entryHandler.Get()) handler->FadeContent(0, duration, ease);
  if (engine::SpriteRenderer* page = newPage.Get()) engine::Tweens::Fade(page, 0, duration).SetEase(ease);
  if (engine::SpriteRenderer* colour = colourLayer()) engine::Tweens::Fade(colour, 0, duration).SetEase(ease);
}

}  // namespace fennow::Dialogue
