/*
 * Holds the table that links type names in scene files to C++ component types and their fields and
 * methods. The TypeBuilder functions fill a TypeInfo, and ReadFields then uses it to route each
 * member of a data object to the field of that name. Cloning uses the same field list through
 * CopyFields and RemapFields. Lookups go through the single registry returned by Registry(), which
 * registers the engine's own types on first use.
 */
#include "engine/scene/registry.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/builtin_types.h"

namespace engine {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Bool: return "a bool";
    case ArgKind::Int: return "a whole number";
    case ArgKind::Float: return "a number";
    case ArgKind::String: return "a string";
    case ArgKind::Object: return "an object path";
  }
  return "?";
}

namespace scene_detail {

// Null both when the argument holds another kind of value and when its reference yields no object.
GameObject* ArgObject(const EventArg& arg) {
  const auto* ref = std::get_if<Ref<GameObject>>(&arg);
  return ref ? ref->Get() : nullptr;
}

std::vector<Component*> ArgComponents(const EventArg& arg) {
  std::vector<Component*> out;
  if (GameObject* go = ArgObject(arg))
    for (const auto& c : go->components())
      if (!c->IsDestroyed()) out.push_back(c.get());
  return out;
}

}  // namespace scene_detail

// ---- TypeInfo ----

std::unique_ptr<Component> TypeInfo::Create() const {
  std::unique_ptr<Component> c = factory_ ? factory_() : nullptr;
  // Passes the address of name_, not a copy; the registry keeps each TypeInfo on the heap, so that
  // address does not change as types are added.
  if (c) SetComponentTypeName(*c, &name_);
  return c;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  int i = FieldIndex(name);
  return i < 0 ? nullptr : fields_[static_cast<std::size_t>(i)].get();
}

// The index is a position in fields_, which ReadFields also passes to BeginField to identify the
// field. A linear search; -1 when there is no such field.
int TypeInfo::FieldIndex(std::string_view name) const {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i]->name() == name) return static_cast<int>(i);
  return -1;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
  for (const auto& m : methods_)
    if (m.name == name) return &m;
  return nullptr;
}

void TypeInfo::CopyFields(const Component& from, Component& to) const {
  for (const auto& f : fields_) f->Copy(from, to);
}

void TypeInfo::RemapFields(Component& c, const CloneMap& map) const {
  for (const auto& f : fields_) f->Remap(c, map);
}

void TypeBuilderAddField(TypeInfo* info, std::shared_ptr<const FieldInfo> f) {
  for (auto& existing : info->fields_) {
    if (existing->name() == f->name()) {
      // Replacing in place keeps the field's index and the order of the list.
      existing = std::move(f);  // a derived type's own field wins over an inherited one
      return;
    }
  }
  info->fields_.push_back(std::move(f));
}

void TypeBuilderAddMethod(TypeInfo* info, MethodInfo m) {
  for (auto& existing : info->methods_) {
    if (existing.name == m.name) {
      existing = std::move(m);
      return;
    }
  }
  info->methods_.push_back(std::move(m));
}

// Copies the base's current lists, so the base must be registered first and fields added to it
// later are not picked up. The last entry of a name wins, so call this before adding the type's
// own fields and methods, or the inherited ones replace them.
void TypeBuilderInherit(TypeInfo* info, std::string_view baseTypeName) {
  const TypeInfo* base = Registry().Find(baseTypeName);
  if (!base) {
    Log::Error("[Registry] " + info->name() + " inherits from unknown type '" + std::string(baseTypeName) + "'");
    return;
  }
  for (const auto& f : base->fields()) TypeBuilderAddField(info, f);
  for (const auto& m : base->methods()) TypeBuilderAddMethod(info, m);
}

// ---- ComponentRegistry ----

TypeInfo* ComponentRegistry::Add(std::string name, std::type_index type) {
  if (auto it = byName_.find(name); it != byName_.end()) {
    // Registering a name again reuses its TypeInfo, so pointers already handed out stay valid,
    // while its fields and methods start empty.
    TypeInfo* info = it->second;
    if (info->type_ != type) Log::Warning("[Registry] the type name '" + name + "' now names another C++ type");
    // Drop the old C++ type's entry while type_ still holds its key.
    byType_.erase(info->type_);
    info->type_ = type;
    info->fields_.clear();
    info->methods_.clear();
    byType_[type] = info;
    return info;
  }
  auto info = std::unique_ptr<TypeInfo>(new TypeInfo(name, type));
  // Taken before the move: types_ owns the object, and both maps hold plain pointers to it.
  TypeInfo* raw = info.get();
  types_.push_back(std::move(info));
  byName_[std::move(name)] = raw;
  byType_[type] = raw;
  return raw;
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// Looks up the exact dynamic type: an unregistered class derived from a registered one is not
// found.
const TypeInfo* ComponentRegistry::Find(const Component& c) const { return Find(std::type_index(typeid(c))); }

Component* ComponentRegistry::FindComponent(const GameObject* go, std::string_view typeName) const {
  if (!go) return nullptr;
  const TypeInfo* info = Find(typeName);
  if (!info) return nullptr;
  // IsInstance decides the match, not the name, and the first live match in component order is
  // returned.
  for (const auto& c : go->components())
    if (!c->IsDestroyed() && info->IsInstance(c.get())) return c.get();
  return nullptr;
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
  std::vector<std::string> names;
  for (const auto& t : types_) names.push_back(t->name());
  std::sort(names.begin(), names.end());
  return names;
}

void ComponentRegistry::ReadFields(const TypeInfo& type, Component& c, const DataReader& fields) const {
  // An absent value means no fields were given, which is not an error.
  if (!fields.IsPresent()) return;
  if (!fields.IsObject()) return fields.TypeError("an object of fields");
  LoadContext* ctx = fields.context();
  fields.ForEachMember([&](std::string_view key, const DataReader& value) {
    int index = type.FieldIndex(key);
    if (index < 0) {
      // Reports and moves on to the next member, so one read can show several bad fields.
      value.Error("unknown field '" + std::string(key) + "' of " + type.name());
      return;
    }
    // Marks reference requests made during the Read with this component and field, so that an
    // override can drop the older ones.
    if (ctx) ctx->BeginField(&c, index);
    type.fields()[static_cast<std::size_t>(index)]->Read(c, value);
    if (ctx) ctx->EndField();
  });
}

ComponentRegistry& Registry() {
  static ComponentRegistry registry;
  static bool builtins = false;
  if (!builtins) {
    // Set before registering: TypeBuilderInherit calls Registry() itself, and with the flag still
    // false that call would start the registration again.
    builtins = true;
    RegisterEngineTypes(registry);
  }
  return registry;
}

namespace scene_detail {

bool ComponentHasTypeName(const Component* c, std::string_view typeName) {
  // With no name given, every component passes, and the reference codec's dynamic_cast makes the
  // choice.
  if (typeName.empty()) return true;
  const TypeInfo* info = Registry().Find(typeName);
  return info && info->IsInstance(c);
}

bool IsRegisteredTypeName(std::string_view typeName) { return Registry().Find(typeName) != nullptr; }

}  // namespace scene_detail

}  // namespace engine
