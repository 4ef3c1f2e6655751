#pragma once
// A template to instantiate later: an object subtree of the scene, or a prefab file by name.
//
//   "bubble": "Templates/Bubble"          an object of the scene (usually kept inactive)
//   "bubble": {"prefab": "SpeechBubble"}  assets/prefabs/SpeechBubble.json
//
// Instantiate it with engine::Instantiate(tmpl, parent) from engine/scene/instantiate.h.

#include <string>

#include "engine/scene/field_codec.h"

namespace engine {

struct ObjectTemplate {
  Ref<GameObject> object;
  std::string prefab;
  bool IsSet() const { return static_cast<bool>(object) || !prefab.empty(); }
  explicit operator bool() const { return IsSet(); }
};

template <>
struct FieldCodec<ObjectTemplate> {
  static void Read(const DataReader& in, ObjectTemplate& out);
  static void Remap(ObjectTemplate& t, const CloneMap& map) { FieldCodec<Ref<GameObject>>::Remap(t.object, map); }
  static void Write(const ObjectTemplate& t, DataWriter& w);
};

}  // namespace engine
