/*
 * Turns a line id into text and shows it for a while: ShowLine builds the text, finds or makes the
 * notice and hands the text to Show, which runs one routine of fade in, wait and fade out. The
 * message stays set after the fade out, so Visible has to look at the group's alpha too. The
 * static instance belongs to the first notice that wakes, and only that one clears it.
 */
#include "src/core/notice.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/text/text_label.h"
#include "engine/ui/canvas_group.h"
#include "src/core/game_manager.h"
#include "src/dialogue/dialogue_loader.h"

namespace fennow::GameManagement {

void Notice::Awake() {
  if (!instance) instance = this;
  if (engine::CanvasGroup* g = group.Get()) {
    g->alpha = 0;
    g->blocksRaycasts = false;
    g->interactable = false;
  }
}

void Notice::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool Notice::Visible() const {
  const engine::CanvasGroup* g = group.Get();
  return g && g->alpha > 0 && !shownMessage.empty();
}

void Notice::Show(const std::string& message) {
  shownMessage = message;
  if (engine::TextLabel* label = text.Get()) label->text = message;
  // The old routine ends first, or two of them would pull the same alpha. The new fade starts from
  // the alpha reached so far, so a replaced message does not blink.
  StopRoutine(showing);
  showing = StartRoutine(showRoutine());
}

engine::Routine Notice::fadeTo(float alpha) {
  // Stepped by hand rather than tweened: a scene change kills every tween, and the notice
  // outlives scene changes.
  engine::CanvasGroup* g = group.Get();
  if (!g) co_return;
  const float from = g->alpha;
  for (float t = 0; t < fadeDuration; t += engine::Time::UnscaledDeltaTime()) {
    // The group is looked up again after each wait because it can be destroyed between frames.
    // From 0 to 1 over 0.3 s, t = 0.15 gives 0.5; with a duration of 0 the loop is skipped and the
    // target is set at once.
    if ((g = group.Get())) g->alpha = from + (alpha - from) * std::clamp(t / fadeDuration, 0.0f, 1.0f);
    co_await engine::NextFrame();
  }
  if ((g = group.Get())) g->alpha = alpha;
}

engine::Routine Notice::showRoutine() {
  co_await fadeTo(1);
  co_await engine::WaitForSecondsRealtime(showSeconds);
  co_await fadeTo(0);
}

std::string Notice::Line(const std::string& id, const std::string& path) {
  std::string line = id;
  if (auto file = Dialogue::DialogueLoader::TryLoadDialogue(Dialogue::TextType::Interaction, kTextFile)) {
    for (const Dialogue::Dialogue& d : file->dialogues)
      if (d.id == id && !d.sentences.empty()) line = d.sentences.front().content;
  }
  // A break is stored as a backslash and an n. This runs before the path goes in, so a path
  // holding those two characters keeps them.
  for (std::size_t at = line.find("\\n"); at != std::string::npos; at = line.find("\\n", at + 1))
    line.replace(at, 2, "\n");
  const std::string slot = "{path}";
  if (std::size_t at = line.find(slot); at != std::string::npos) line.replace(at, slot.size(), path);
  return line;
}

void Notice::ShowLine(const std::string& id, const std::string& path) {
  const std::string line = Line(id, path);
  engine::Log::Info("[Notice] " + line);
  Notice* notice = instance;
  if (!notice) {
    GameManager* gm = GameManager::Instance();
    engine::GameObject* made = engine::InstantiatePrefab(kPrefab, gm ? gm->gameObject()->transform() : nullptr);
    notice = made ? made->GetComponent<Notice>() : nullptr;
    if (!notice) {
      engine::Log::Warning("[Notice] No notice to show the line on.");
      return;
    }
  }
  notice->Show(line);
}

}  // namespace fennow::GameManagement
