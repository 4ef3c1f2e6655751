/*
 * Reads and writes template fields, which hold either a reference to a scene object or a prefab
 * name. A string or an "object" member goes on to the object reference codec, while a prefab name
 * is checked here.
 */
#include "engine/scene/object_template.h"

#include "engine/core/files.h"
#include "engine/object/game_object.h"
#include "engine/scene/asset_names.h"

namespace engine {

void FieldCodec<ObjectTemplate>::Read(const DataReader& in, ObjectTemplate& out) {
  // Start unset, so that reading one form does not keep the other from an earlier read.
  out = {};
  if (in.IsNull()) return;
  if (in.IsString()) {
    FieldCodec<Ref<GameObject>>::Read(in, out.object);
    return;
  }
  if (!in.IsObject()) return in.TypeError("an object path or {\"prefab\": name}");
  DataReader prefab = in.Member("prefab");
  DataReader object = in.Member("object");
  // Equal flags mean both members are present or neither is; exactly one is required.
  if (prefab.IsPresent() == object.IsPresent()) return in.Error("a template names either \"prefab\" or \"object\"");
  if (object.IsPresent()) return FieldCodec<Ref<GameObject>>::Read(object, out.object);
  if (!prefab.IsString()) return prefab.TypeError("a prefab name");
  std::string name(prefab.GetString());
  if (!IsValidPrefabName(name)) return prefab.Error("'" + name + "' is not a valid prefab name");
  // Checked while loading, so the error carries the place in the file.
  if (!Files::Exists(PrefabFilePath(name))) return prefab.Error("no prefab " + PrefabDisplayPath(name));
  out.prefab = std::move(name);
}

void FieldCodec<ObjectTemplate>::Write(const ObjectTemplate& t, DataWriter& w) {
  if (t.object) return FieldCodec<Ref<GameObject>>::Write(t.object, w);
  if (t.prefab.empty()) return w.Null();
  w.BeginObject();
  w.Key("prefab");
  w.String(t.prefab);
  w.EndObject();
}

}  // namespace engine
