#pragma once
// What the market-day minigames add to scripted runs: steps that play the stamps and the stall
// with a finger, as a player looking at the screen would (taps and drags only).

namespace fennow::Minigames {

void RegisterMarketAutomation();

}  // namespace fennow::Minigames
