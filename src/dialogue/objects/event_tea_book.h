#pragma once
// The page of a newly found tea: it rises into the middle of the screen over the conversation,
// its colour page and texts fade in, a little tune plays and the music steps aside meanwhile.

#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "src/dialogue/dialogue_object.h"
#include "src/teabook/tea_book_entry.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine
namespace fennow::TeaBook {
class EntryHandler;
}
namespace fennow::Tools::Tweens {
class VerticalFadeInTween;
}

namespace fennow::Dialogue {

class EventTeaBook : public DialogueObject {
 public:
  // Scene fields.
  float animationDuration = 0.5f;
  engine::Ref<engine::SpriteRenderer> newPage;
  TeaBook::TeaBookEntry entry;

  void Start() override;
  void onInvoke() override;
  void onHide() override;

 private:
  engine::Routine pageShown();
  engine::SpriteRenderer* colourLayer() const;

  engine::Ref<TeaBook::EntryHandler> entryHandler;
  engine::Ref<Tools::Tweens::VerticalFadeInTween> tween;
  engine::Ref<engine::AudioSource> teaGetAudio;
};

}  // namespace fennow::Dialogue
