/*
 * Writes live objects as scene-file JSON. WriteObject puts out one object with its components and
 * calls itself for the children, all into the same DataWriter; DumpObject and DumpScene supply
 * that writer and return its text.
 */
#include "engine/scene/scene_dump.h"

#include "engine/object/world.h"
#include "engine/physics/layers.h"
#include "engine/scene/data_writer.h"
#include "engine/scene/registry.h"

namespace engine {

void WriteObject(const GameObject& go, DataWriter& w) {
  w.BeginObject();
  w.Key("name");
  w.String(go.name);
  // The object's own flag, not its parents': a child that is off only through its parent gets no
  // "active" key.
  if (!go.activeSelf()) {
    w.Key("active");
    w.Bool(false);
  }
  if (go.layer != 0) {
    w.Key("layer");
    const std::string& name = Layers::Name(go.layer);
    // A layer without a name is written as its number.
    if (name.empty()) w.Int(go.layer);
    else w.String(name);
  }
  if (go.tag != "Untagged") {
    w.Key("tag");
    w.String(go.tag);
  }
  const Transform* t = go.transform();
  w.Key("position");
  FieldCodec<Vec3>::Write(t->localPosition(), w);
  w.Key("rotation");
  w.Number(t->localRotation());
  w.Key("scale");
  FieldCodec<Vec3>::Write(t->localScale(), w);
  w.Key("components");
  w.BeginArray();
  for (const auto& c : go.components()) {
    if (c->IsDestroyed()) continue;
    const TypeInfo* type = Registry().Find(*c);
    if (!type) continue;
    w.BeginObject();
    w.Key("type");
    w.String(type->name());
    if (!c->enabled()) {
      w.Key("enabled");
      w.Bool(false);
    }
    w.Key("fields");
    w.BeginObject();
    // A field that cannot be written adds neither key nor value, so the result of Write needs no
    // check.
    for (const auto& f : type->fields()) f->Write(*c, w);
    w.EndObject();
    w.EndObject();
  }
  w.EndArray();
  w.Key("children");
  w.BeginArray();
  for (const Transform* child : t->children())
    if (!child->gameObject()->IsDestroyed()) WriteObject(*child->gameObject(), w);
  w.EndArray();
  w.EndObject();
}

std::string DumpObject(const GameObject& go) {
  DataWriter w;
  WriteObject(go, w);
  return w.str();
}

std::string DumpScene(SceneId scene) {
  DataWriter w;
  w.BeginObject();
  w.Key("objects");
  w.BeginArray();
  // Without a world the result is still a valid scene with an empty "objects" array.
  if (World* world = World::TryGet())
    for (GameObject* root : world->Roots(scene)) WriteObject(*root, w);
  w.EndArray();
  w.EndObject();
  return w.str();
}

}  // namespace engine
