#pragma once
// Scene and prefab names and the files they live in.

#include <string>
#include <string_view>

namespace engine {

// A scene name is a plain file name: no folders, no "..", nothing absolute.
bool IsValidSceneName(std::string_view name);
// A prefab name may use folders ("UI/PauseScreen") but never leaves assets/prefabs.
bool IsValidPrefabName(std::string_view name);

// Paths under the asset root: "scenes/<name>.json", "prefabs/<name>.json".
std::string SceneFilePath(std::string_view name);
std::string PrefabFilePath(std::string_view name);
// The same, relative to the asset root, for messages.
std::string SceneDisplayPath(std::string_view name);
std::string PrefabDisplayPath(std::string_view name);

}  // namespace engine
