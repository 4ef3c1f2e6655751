#pragma once
// What the plaza's minigames add to scripted runs: the carpets dusted with a finger, and the
// magician's tent searched with a pointer steered by the movement keys and Confirm, as a player
// on the keys or a pad would.

namespace fennow::Minigames {

void RegisterPlazaAutomation();

}  // namespace fennow::Minigames
