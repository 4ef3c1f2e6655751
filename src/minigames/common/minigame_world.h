#pragma once
// The game services a minigame talks to, in one place: sounds on an object's sound handler, the
// narrator's description, the flag store, the background tracks and the way back to the world.

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace fennow::Minigames::MinigameWorld {

// Plays the named sound of the object's AudioSourceHandler (a missing handler is quiet).
void PlaySound(engine::GameObject* owner, const std::string& name);
// Runs the scene's description `id` in the description bubble at `position`; onEnd when read.
void StartDescription(const std::string& id, engine::Vec3 position, std::function<void()> onEnd);
// SetFlag with a safe write; logs when there is no game manager.
void SetFlag(const std::string& name, int value);
// The music volume of the settings (1 without a game manager).
float MusicVolume();
void FadeOutBackground(float seconds);
void FadeInBackground();
// Fades to the world scene and places the hero there.
void TravelTo(const std::string& scene, engine::Vec3 position, bool flipped);

}  // namespace fennow::Minigames::MinigameWorld
