/*
 * Looks for the save file and switches two groups of buttons in opposite directions, so they are
 * not both turned on. The check is made once per initPanel call, so a save created or deleted
 * later needs another call.
 */
#include "src/platform/main_button.h"

#include "engine/core/files.h"
#include "engine/object/game_object.h"
#include "src/core/global_flags.h"

namespace fennow::NimbSDK {

std::string MainButton::saveFilePath() {
  return engine::Files::Join(engine::Files::DataDir(), GameManagement::GlobalFlags::SAVE_FILE_NAME);
}

void MainButton::initPanel() {
  const bool hasSave = engine::Files::Exists(saveFilePath());
  auto show = [](const engine::Ref<engine::GameObject>& b, bool on) {
    // A button that is unassigned or already destroyed is skipped.
    if (engine::GameObject* go = b.Get()) go->SetActive(on);
  };
  show(ContinueButton, hasSave);
  show(NewGame, hasSave);
  show(ContinueOptionsButton, hasSave);
  show(startButton, !hasSave);
  show(OptionsButton, !hasSave);
}

}  // namespace fennow::NimbSDK
