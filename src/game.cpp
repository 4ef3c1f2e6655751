/*
 * Runs the subsystems' registrations once; the flag is set before the first, so even a nested call
 * returns at once.
 */
#include "src/game.h"

namespace fennow {

void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCoreTypes();
  RegisterDialogueTypes();
  RegisterWorldTypes();
  RegisterStoryTypes();
  RegisterTeaBookTypes();
  RegisterMinigameTypes();
  RegisterUiTypes();
  RegisterPresentationTypes();
  RegisterPlatformTypes();
}

}  // namespace fennow
