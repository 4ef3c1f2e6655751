#pragma once
// The parsed form of a scene or prefab file is the engine's one JSON document (see
// engine/core/json_reader.h); the scene code knows it by this name.

#include "engine/core/json_reader.h"

namespace engine {

using SceneDocument = JsonDocument;

}  // namespace engine
