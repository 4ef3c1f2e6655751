#include "src/game.h"

namespace fennow {

void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  done = true;
}

}  // namespace fennow
