#include "src/dialogue/dialogue_bubble.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_label.h"
#include "engine/text/typewriter.h"
#include "engine/text/utf8.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/core/game_manager.h"
#include "src/core/global_flags.h"
#include "src/core/random_audio_queue.h"
#include "src/core/settings.h"
#include "src/ui/i_shortcut_tween.h"
#include "src/ui/vertical_fade_in_tween.h"

namespace fennow::Dialogue {
namespace {

constexpr engine::Color kPromptHidden{0, 0, 0, 0};
constexpr engine::Color kPromptLit{1, 1, 1, 1};
// The bubble art's rounded corners: the tail keeps to the straight edge between them.
constexpr float kBubbleCorner = 32;
// The tail art points down-left: its tip is this fraction of its width left of its middle.
constexpr float kTailTip = 0.3f;
// The least room between a bubble and the edge of the screen, in world units at zoom 1.
constexpr float kScreenMargin = 12;

GameManagement::Settings* CurrentSettings() {
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  return gm ? gm->Settings : nullptr;
}

}  // namespace

void DialogueBubble::Awake() {
  engine::GameObject* go = gameObject();
  bubble = go->GetComponent<engine::Image>();
  text = go->GetComponentInChildren<engine::TextLabel>(true);
  // The name label sits under the name box; the line's label is the one that is not it.
  for (engine::TextLabel* label : go->GetComponentsInChildren<engine::TextLabel>(true))
    if (label != nameText.Get()) {
      text = label;
      break;
    }
  typewriter = go->GetComponentInChildren<engine::Typewriter>(true);
  for (const auto& c : go->components())
    if (auto* t = dynamic_cast<Tools::Tweens::IShortcutTween*>(c.get())) {
      bubbleTween = t;
      bubbleTweenComponent = c.get();
      break;
    }
  if (!text.Get() || !typewriter.Get())
    engine::Log::Error("[DialogueBubble] " + go->Path() + " needs a text label with a typewriter among its children.");
  if (!bubbleTween)
    engine::Log::Error("[DialogueBubble] " + go->Path() +
                       " has no appear animation (a component implementing IShortcutTween).");

  // Same size on screen at any camera zoom; larger text on phones (or when asked for).
  float scale = 1.0f;
  if (const engine::Camera* cam = engine::Camera::main()) scale = cam->orthographicSize / 360.0f;
  GameManagement::Settings* settings = CurrentSettings();
  if ((settings && settings->IncreaseTextSize()) || GameManagement::GlobalFlags::IS_MOBILE())
    scale *= GameManagement::GlobalFlags::IS_MOBILE() ? 1.5f : 1.2f;
  transform()->SetLocalScale({scale, scale, scale});

  randomAudioQueue = go->GetComponent<Audio::RandomAudioQueue>();
  if (engine::Typewriter* tw = typewriter.Get())
    characterListener = tw->onCharacterPrinted.Subscribe([this](char32_t, int) { onCharacterPrinted(); });
}

void DialogueBubble::Start() {
  GameManagement::Settings* settings = CurrentSettings();
  if (engine::Typewriter* tw = typewriter.Get(); tw && settings)
    tw->SetAnimationsEnabled(settings->ShowTextAnimations());
}

void DialogueBubble::OnDestroy() {
  if (engine::Typewriter* tw = typewriter.Get()) {
    tw->onCharacterPrinted.Unsubscribe(characterListener);
    tw->onTextFinished.Clear();
  }
}

void DialogueBubble::LateUpdate() {
  // After the tweens: the tail shows with the bubble's alpha this very frame.
  placeTail();
}

engine::Image* DialogueBubble::Bubble() const { return bubble.Get(); }
engine::TextLabel* DialogueBubble::Text() const { return text.Get(); }
engine::Typewriter* DialogueBubble::TypewriterComponent() const { return typewriter.Get(); }

bool DialogueBubble::IsTyping() const {
  engine::Typewriter* tw = typewriter.Get();
  return tw && tw->IsTyping();
}

std::string DialogueBubble::VisibleText() const {
  engine::TextLabel* label = text.Get();
  if (!label || !gameObject()->activeInHierarchy()) return {};
  std::u32string plain = engine::ParseRichText(label->text, label->richText, "DialogueBubble").Plain();
  if (label->visibleCharacters >= 0 && static_cast<std::size_t>(label->visibleCharacters) < plain.size())
    plain.resize(static_cast<std::size_t>(label->visibleCharacters));
  return engine::EncodeUtf8(plain);
}

std::string DialogueBubble::ShownName() const {
  engine::TextLabel* name = nameText.Get();
  if (!name || !name->gameObject()->activeInHierarchy()) return {};
  return name->text;
}

engine::TweenHandle DialogueBubble::BeginDialogue(const std::string& dialogue, float printDelay,
                                                  const std::string& name) {
  engine::GameObject* go = gameObject();
  go->SetActive(true);
  // A conversation may begin while the last one is still closing (an end event starting the
  // next one): the close must not hide the new bubble or fade its text.
  StopRoutine(typingRoutine);
  StopAllRoutines();
  textFade.Kill();

  if (!name.empty()) {
    if (engine::TextLabel* n = nameText.Get()) {
      n->text = name;
      n->gameObject()->SetActive(true);
    }
    if (engine::Image* box = nameBox.Get()) box->gameObject()->SetActive(true);
  }

  engine::TextLabel* label = text.Get();
  engine::Typewriter* tw = typewriter.Get();
  if (label && tw) {
    label->text = " ";
    // The clearing blank is not typed: it makes no typing sound.
    clearing = true;
    tw->Type(" ", 0);
    clearing = false;
    label->SetAlpha(1);
    tw->onTextFinished.Clear();
  }
  showPrompt(false);

  currentPrintDelay = printDelay;
  silentCharacters = printDelay > 0 ? static_cast<int>(targetPause / printDelay) : 0;
  currentLine = dialogue;
  fitToText(dialogue, true);
  typingRoutine = StartRoutine(startTyping(dialogue, printDelay));

  engine::TweenHandle fade;
  if (bubbleTween) {
    fade = bubbleTween->TweenIn().second;
    fade.OnUpdate([this] { updateNameBox(); });
  }
  return fade;
}

engine::Routine DialogueBubble::startTyping(std::string dialogue, float printDelay) {
  co_await engine::WaitForSeconds(delayToTyperStart);
  if (engine::Typewriter* tw = typewriter.Get()) tw->onTextFinished.Subscribe([this] { showPrompt(true); });
  type(dialogue, printDelay);
}

void DialogueBubble::TypeDialogue(const std::string& dialogue) {
  showPrompt(false);
  currentLine = dialogue;
  fitToText(dialogue);
  type(dialogue, currentPrintDelay);
}

void DialogueBubble::type(const std::string& dialogue, float printDelay) {
  engine::TextLabel* label = text.Get();
  engine::Typewriter* tw = typewriter.Get();
  if (!label || !tw) return;
  label->text = dialogue;
  tw->Type(dialogue, printDelay);
}

void DialogueBubble::SkipDialogue() {
  if (engine::Typewriter* tw = typewriter.Get()) tw->Skip();
}

engine::WaitHandle DialogueBubble::EndDialogue() {
  engine::WaitHandle done;
  showPrompt(false);
  engine::TweenHandle move;
  float duration = 0;
  if (bubbleTween) {
    move = bubbleTween->TweenOut().first;
    move.OnUpdate([this] { updateNameBox(); });
    duration = bubbleTween->TweenDuration();
  }
  if (engine::TextLabel* label = text.Get()) textFade = engine::Tweens::Fade(label, 0, duration);
  StartRoutine([](DialogueBubble* self, engine::TweenHandle move, engine::WaitHandle done) -> engine::Routine {
    co_await move;
    self->placeTail();  // the last step of the fade, before the bubble sleeps
    done.Complete();
    if (engine::TextLabel* n = self->nameText.Get(); n && n->gameObject()->activeSelf()) {
      n->gameObject()->SetActive(false);
      if (engine::Image* box = self->nameBox.Get()) box->gameObject()->SetActive(false);
    }
    self->gameObject()->SetActive(false);
  }(this, move, done));
  return done;
}

void DialogueBubble::showPrompt(bool lit) {
  if (engine::Image* prompt = advancePrompt.Get()) prompt->color = lit ? kPromptLit : kPromptHidden;
}

void DialogueBubble::updateNameBox() {
  engine::TextLabel* n = nameText.Get();
  engine::Image* b = bubble.Get();
  if (!n || !b || !n->gameObject()->activeInHierarchy()) return;
  float alpha = b->color.a / 0.8f;
  n->SetAlpha(alpha);
  if (engine::Image* box = nameBox.Get()) box->color = {1, 1, 1, alpha};
}

void DialogueBubble::onCharacterPrinted() {
  if (clearing) return;
  if (silentCharactersCounter == silentCharacters) {
    if (Audio::RandomAudioQueue* q = randomAudioQueue.Get()) q->PlayRandomSound();
    silentCharactersCounter = 0;
  } else {
    ++silentCharactersCounter;
  }
}

void DialogueBubble::fitToText(const std::string& line, bool beforeRise) {
  engine::TextLabel* label = text.Get();
  if (!label) return;
  std::string shown = std::move(label->text);
  label->text = line;
  engine::Vec2 need = label->PreferredSize(maxTextWidth);
  label->text = std::move(shown);
  float textW = std::min(need.x, maxTextWidth);
  label->wrap = true;
  label->size = {std::max(textW, 1.0f), 0};
  float w = std::max(minSize.x, textW + 2 * padding.x);
  float h = std::max(minSize.y, need.y + 2 * padding.y);
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) rect->size = {w, h};
  label->transform()->SetLocalPosition({0, 0, 0});
  // The name box sits on the top edge near the left corner, the prompt in the bottom right.
  if (engine::Image* box = nameBox.Get()) {
    float boxW = 120, boxH = 44;
    if (engine::TextLabel* n = nameText.Get()) {
      if (!n->text.empty()) boxW = std::max(80.0f, n->PreferredSize().x + 44);
      n->transform()->SetLocalPosition({0, 0, 0});
    }
    if (auto* rect = box->gameObject()->GetComponent<engine::RectTransform>()) rect->size = {boxW, boxH};
    box->transform()->SetLocalPosition({-w / 2 + 24 + boxW / 2, h / 2 + boxH / 2 - 10, 0});
  }
  if (engine::Image* prompt = advancePrompt.Get()) prompt->transform()->SetLocalPosition({w / 2 - 26, -h / 2 + 22, 0});
  keepOnScreen(beforeRise);
  placeTail();
}

void DialogueBubble::keepOnScreen(bool beforeRise) {
  const engine::Camera* cam = engine::Camera::main();
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (!cam || !rect) return;
  // The bubble's extent around its position, in its own units: the name box above, the tail below.
  float top = rect->size.y / 2, bottom = -rect->size.y / 2;
  const float half = rect->size.x / 2;
  if (engine::Image* box = nameBox.Get(); box && box->gameObject()->activeSelf())
    if (auto* r = box->gameObject()->GetComponent<engine::RectTransform>())
      top = std::max(top, box->transform()->localPosition().y + r->size.y / 2);
  if (engine::Image* t = tail.Get())
    if (auto* r = t->gameObject()->GetComponent<engine::RectTransform>()) bottom -= r->size.y;
  const engine::Vec3 scale = transform()->lossyScale();
  // A bubble about to appear still rises by its tween's height.
  auto* rise = dynamic_cast<Tools::Tweens::VerticalFadeInTween*>(bubbleTween);
  const float lift = beforeRise && rise ? rise->tweenDY : 0;
  const engine::Rect view = cam->VisibleWorldRect();
  const float margin = kScreenMargin * cam->orthographicSize / 360.0f;
  const engine::Vec3 p = transform()->position();
  auto shift = [margin](float low, float high, float min, float max) {
    if (high - low > max - min - 2 * margin) return (min + max) / 2 - (low + high) / 2;  // too big: centre it
    if (low < min + margin) return min + margin - low;
    if (high > max - margin) return max - margin - high;
    return 0.0f;
  };
  const float dx = shift(p.x - half * scale.x, p.x + half * scale.x, view.x, view.x + view.width);
  const float dy = shift(p.y + lift + bottom * scale.y, p.y + lift + top * scale.y, view.y, view.y + view.height);
  if (dx == 0 && dy == 0) return;
  transform()->SetPosition({p.x + dx, p.y + dy, p.z});
  // A bubble already up keeps its way back down the same length.
  if (rise && !beforeRise) rise->startY += dy;
}

void DialogueBubble::placeTail() {
  engine::Image* t = tail.Get();
  engine::Image* b = bubble.Get();
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (!t || !b || !rect) return;
  t->color.a = b->color.a;
  auto* tailRect = t->gameObject()->GetComponent<engine::RectTransform>();
  float tailW = tailRect ? tailRect->size.x : 40;
  // Where the speaker stands, in the bubble's own units (it may be scaled and pushed aside).
  float target = 0;
  if (engine::GameObject* s = speaker.Get()) target = transform()->InverseTransformPoint(s->transform()->position()).x;
  // Tip under the speaker, mirrored when the speaker is on the right.
  bool right = target > 0;
  float x = target + (right ? -1 : 1) * kTailTip * tailW;
  float reach = std::max(0.0f, rect->size.x / 2 - kBubbleCorner - tailW / 2);
  x = std::clamp(x, -reach, reach);
  t->transform()->SetLocalPosition({x, -rect->size.y / 2, 0});
  t->transform()->SetLocalScale({right ? -1.0f : 1.0f, 1, 1});
}

}  // namespace fennow::Dialogue
