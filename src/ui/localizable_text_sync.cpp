/*
 * Keeps one live instance for labels to subscribe to, and raises its event from a delayed routine
 * after trying to store the language. A failed store is logged and the event still follows.
 */
#include "src/ui/localizable_text_sync.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"
#include "src/core/preference_manager.h"

namespace fennow::UI {

void LocalizableTextSync::Awake() {
  if (instance && instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
}

void LocalizableTextSync::OnDestroy() {
  // A duplicate removed in Awake also passes through here and must not clear the pointer to the
  // one that stayed.
  if (instance == this) instance = nullptr;
}

namespace {
engine::Routine RaiseLater(LocalizableTextSync* sync) {
  co_await engine::WaitForSeconds(LocalizableTextSync::kRefreshDelay);
  sync->OnLanguageChange.Raise();
}
}  // namespace

void LocalizableTextSync::SetNewLanguage(const std::string& language) {
  try {
    PreferenceManager::SetLanguage(language);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[LocalizableTextSync] Could not store the language: ") + e.what());
  }
  StartRoutine(RaiseLater(this));
}

}  // namespace fennow::UI
