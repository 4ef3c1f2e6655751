#pragma once
// The game's entry into the engine: registers every game component type with the scene registry.
// Each subsystem registers its own types in its folder's register_types.cpp.

namespace fennow {

void RegisterGameTypes();

void RegisterCoreTypes();          // src/core
void RegisterDialogueTypes();      // src/dialogue
void RegisterWorldTypes();         // src/world
void RegisterStoryTypes();         // src/story
void RegisterTeaBookTypes();       // src/teabook
void RegisterMinigameTypes();      // src/minigames
void RegisterUiTypes();            // src/ui
void RegisterPresentationTypes();  // src/presentation
void RegisterPlatformTypes();      // src/platform

}  // namespace fennow
