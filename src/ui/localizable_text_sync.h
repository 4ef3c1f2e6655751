#pragma once
// The scene's language switch: stores a new language and, a second later, tells every
// localised label to read its text again.

#include <string>

#include "engine/core/event.h"
#include "engine/object/component.h"

namespace fennow::UI {

class LocalizableTextSync : public engine::Component {
 public:
  static LocalizableTextSync* Instance() { return instance; }

  engine::Event<> OnLanguageChange;

  void Awake() override;
  void OnDestroy() override;

  void SetNewLanguage(const std::string& language);

  // Seconds between storing the language and raising OnLanguageChange.
  static constexpr float kRefreshDelay = 1.0f;

 private:
  static inline LocalizableTextSync* instance = nullptr;
};

}  // namespace fennow::UI
