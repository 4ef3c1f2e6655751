#pragma once
// SceneTransitionManager: scene loading with cross-fades, one of the services on the game-manager object.
// Only the type is here so far; its behaviour comes with the input and transition work.

#include "engine/object/component.h"

namespace fennow::GameManagement {

class SceneTransitionManager : public engine::Component {};

}  // namespace fennow::GameManagement
