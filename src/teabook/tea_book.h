#pragma once
// TeaBook: the hero's encyclopedia of teas. The Book action (or the on-screen book button)
// raises it while the hero may move; it opens on the contents page, and the horizontal action
// turns one double page per tea. Collected teas show in colour, the others as line art.

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/tween/ease.h"
#include "src/teabook/tea_book_entry.h"

namespace engine {
class SpriteRenderer;
}
namespace fennow::Audio {
class AudioSourceHandler;
class RandomAudioQueue;
}  // namespace fennow::Audio

namespace fennow::TeaBook {

class TeaBookControls;
class TeaBookButton;
class EntryHandler;

class TeaBook : public engine::Component {
 public:
  std::string hasBookFlag = "hasBook";
  float closeBookDuration = 0.3f;
  float tweenDY = 720;
  float tweenDuration = 0.4f;
  float fadeDuration = 0.25f;
  engine::Ease tweenEase = engine::Ease::OutCubic;
  engine::Ref<TeaBookControls> teaBookControls;
  engine::Ref<TeaBookButton> closeButton;
  float coverOpenAnimation = 0.35f;
  engine::Ref<engine::GameObject> cover;
  engine::Ref<engine::GameObject> tableOfContents;
  std::string normalTableOfContents;
  std::string trimmedTableOfContents;
  engine::Ref<EntryHandler> entryHandler;
  std::vector<TeaBookEntry> entries;

  void HandlePageFlipping(int axis);
  void ButtonCloseBook();
  // Scene-wired arrows.
  void FlipLeft() { HandlePageFlipping(-1); }
  void FlipRight() { HandlePageFlipping(1); }

  bool BookIsOpen() const { return bookIsOpen; }
  bool IsInIndex() const { return isInIndex; }
  int CurrentEntry() const { return currentEntry; }
  bool IsBusy() const { return isOpening || isClosing; }
  float InitialY() const { return initialY; }

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void StartOpen();
  void StartClose();
  void ReleaseMovementLater();
  void SetContentsColour(float r, float g, float b, float a);
  void ShowEntry(int index);
  // The contents rows: each tea's title in reading order, the secret tea hidden until found.
  void FillContentsRows();
  void PlayPageSound();
  void PlaySound(const std::string& name);
  void SetCoverColour(float r, float g, float b, float a);

  float initialY = 0;
  bool bookIsOpen = false;
  bool isInIndex = true;
  int currentEntry = 0;
  bool isOpening = false;
  bool isClosing = false;
  Audio::AudioSourceHandler* audioSourceHandler = nullptr;
  Audio::RandomAudioQueue* randomPageAudio = nullptr;
};

}  // namespace fennow::TeaBook
