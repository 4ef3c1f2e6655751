/*
 * Puts one sentence of a dialogue file on a label at start and again whenever LocalizableTextSync
 * raises its event. SetText does the whole job each time: it loads the file, picks the sentence,
 * turns written line breaks into real ones and then chooses the label. The listener id kept by
 * Start lets OnDestroy end the subscription.
 */
#include "src/ui/localizable_text.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/text/text_label.h"
#include "src/dialogue/dialogue_loader.h"
#include "src/ui/localizable_text_sync.h"

namespace fennow::UI {

namespace {
std::string RealLineBreaks(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound test lets a backslash at the very end through unchanged. The four characters a\nb
    // come out as three: a, a line break, b.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace

void LocalizableText::Start() {
  SetText();
  if (LocalizableTextSync* sync = LocalizableTextSync::Instance())
    languageListener = sync->OnLanguageChange.Subscribe([this] { SetText(); });
}

void LocalizableText::OnDestroy() {
  // A label that goes away with its scene must not be called by a switch that outlives it.
  if (languageListener)
    if (LocalizableTextSync* sync = LocalizableTextSync::Instance())
      sync->OnLanguageChange.Unsubscribe(languageListener);
  languageListener = 0;
}

void LocalizableText::SetText() {
  Dialogue::DialogueWrapper wrapper = Dialogue::DialogueLoader::LoadDialogue(Dialogue::TextType::Interaction, file);
  std::vector<Dialogue::Sentence> sentences = wrapper.GetDialogueByID(id);
  std::string text;
  // Negative values are ruled out before the cast, since -1 as a size_t would be huge. An index
  // out of range is logged and the label keeps its text.
  if (sentence >= 0 && static_cast<std::size_t>(sentence) < sentences.size()) {
    text = RealLineBreaks(sentences[static_cast<std::size_t>(sentence)].content);
  } else {
    engine::Log::Error("[LocalizableText] '" + file + ":" + id + "' has no sentence " + std::to_string(sentence) +
                       " (on '" + gameObject()->name + "').");
    return;
  }
  engine::TextLabel* world = nullptr;
  engine::TextLabel* ui = nullptr;
  for (engine::TextLabel* label : gameObject()->GetComponents<engine::TextLabel>()) {
    if (label->canvas()) {
      if (!ui) ui = label;
    } else if (!world) {
      world = label;
    }
  }
  if (world) {
    world->SetText(text);
  } else if (ui) {
    ui->SetText(text);
  } else {
    engine::Log::Error("[LocalizableText] No rich-text label component found on this game object ('" +
                       gameObject()->name + "').");
  }
}

}  // namespace fennow::UI
