#pragma once
// EntryHandler: the double page that shows one tea: its picture page and three labels.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/tween/ease.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace fennow::TeaBook {

struct TeaBookEntry;

class EntryHandler : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> title;
  engine::Ref<engine::TextLabel> leftText;
  engine::Ref<engine::TextLabel> rightText;

  void SetEntryToContent(const TeaBookEntry& entry);
  void SetContentOpaque();
  void FadeContent(float target, float tweenDuration, engine::Ease tweenEase);

  engine::SpriteRenderer* SpriteRenderer() const { return spriteRenderer; }
  void Awake() override;

 private:
  void SetTexts(const std::string& t, const std::string& l, const std::string& r);
  engine::SpriteRenderer* spriteRenderer = nullptr;
};

}  // namespace fennow::TeaBook
