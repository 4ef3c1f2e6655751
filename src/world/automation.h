#pragma once
// What the world adds to headless runs: the hero in the state file, and the script's
// "hero near OBJECT" condition and "walk to OBJECT" step.

namespace fennow::World {

void RegisterWorldAutomation();

}  // namespace fennow::World
