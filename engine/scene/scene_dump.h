#pragma once
// Debug dumps of live objects in the scene-file format (docs/scene-format.md): a dump of a scene
// loads back as that scene. Components of unregistered types and fields whose codec cannot
// write are left out.

#include <string>

#include "engine/object/game_object.h"

namespace engine {

class DataWriter;

// One object and its subtree, as an object of a scene file.
void WriteObject(const GameObject& go, DataWriter& w);
std::string DumpObject(const GameObject& go);
// Every root object of a scene, as a scene file: {"objects": [...]}.
std::string DumpScene(SceneId scene);

}  // namespace engine
