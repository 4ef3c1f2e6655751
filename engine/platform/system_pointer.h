#pragma once
// The system's own mouse pointer over the window: shown or hidden (a minigame that draws its own
// pointer hides it). Headless there is no pointer to change; the wish is still remembered.

namespace engine {

void SetSystemPointerVisible(bool visible);
// What was last asked for (true until something hides it).
bool SystemPointerVisible();

}  // namespace engine
