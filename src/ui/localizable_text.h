#pragma once
// A label whose text is one sentence of a dialogue file (text type Interaction), read again
// whenever the language changes.

#include <string>

#include "engine/core/event.h"
#include "engine/object/component.h"

namespace fennow::UI {

class LocalizableText : public engine::Component {
 public:
  std::string file;
  std::string id;
  int sentence = 0;

  void Start() override;
  void OnDestroy() override;

  // Reads the sentence and puts it on the label: the world-space label on this object if there
  // is one, else the UI label. The two characters "\n" become a line break.
  void SetText();

 private:
  engine::ListenerId languageListener = 0;
};

}  // namespace fennow::UI
