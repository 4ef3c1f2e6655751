#pragma once
// What the market-day minigames add to scripted runs: steps that play them as a player looking at
// the screen would, through input only: the coffee rush on the movement keys and Confirm, the
// stamps and the stall with a finger (taps and drags).

namespace fennow::Minigames {

void RegisterMarketAutomation();

}  // namespace fennow::Minigames
