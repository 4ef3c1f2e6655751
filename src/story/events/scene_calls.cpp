/*
 * Lets story code set fields and call methods on components by registered name, without their C++
 * types. FindRegistered picks the component, then SetRegisteredField wraps a value as JSON for the
 * field's own reader, while CallRegistered passes an EventArg to the method. An unknown field or
 * method is logged and reported as false, and nothing is changed.
 */
#include "src/story/events/scene_calls.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/data_reader.h"
#include "engine/scene/load_context.h"
#include "engine/scene/registry.h"

namespace fennow::Events {
namespace {

// An unregistered type and an unknown field end in the same error. The reader is given the
// addresses of value and context, so both must outlive the Read call.
bool SetJson(engine::Component& c, const std::string& field, const nlohmann::json& value) {
  const engine::TypeInfo* type = engine::Registry().Find(c);
  const engine::FieldInfo* info = type ? type->FindField(field) : nullptr;
  if (!info) {
    engine::Log::Error("[Events] " + c.TypeName() + " has no field '" + field + "'.");
    return false;
  }
  engine::LoadContext context("events");
  engine::DataReader reader(&value, &context);
  info->Read(c, reader);
  return true;
}

const engine::MethodInfo* Method(engine::Component& c, const std::string& method) {
  const engine::TypeInfo* type = engine::Registry().Find(c);
  const engine::MethodInfo* m = type ? type->FindMethod(method) : nullptr;
  if (!m) engine::Log::Error("[Events] " + c.TypeName() + " has no method '" + method + "'.");
  return m;
}

}  // namespace

// Logs nothing, so it can be used to probe for a field.
bool HasRegisteredField(const engine::Component& c, const std::string& field) {
  const engine::TypeInfo* type = engine::Registry().Find(c);
  return type && type->FindField(field) != nullptr;
}

engine::Component* FindRegistered(const engine::GameObject* go, const std::string& typeSuffix,
                                  const std::string& field) {
  if (!go) return nullptr;
  for (const auto& owned : go->components()) {
    engine::Component* c = owned.get();
    if (c->IsDestroyed()) continue;
    const engine::TypeInfo* type = engine::Registry().Find(*c);
    if (!type) continue;
    const std::string& name = type->name();
    // The length test comes first because the unsigned subtraction would wrap for a shorter name.
    // With DialogueCycler (14 letters), a 20-letter name is compared from position 6, and the
    // 6-letter Cycler is skipped.
    if (name.size() < typeSuffix.size() ||
        name.compare(name.size() - typeSuffix.size(), typeSuffix.size(), typeSuffix) != 0)
      continue;
    if (!field.empty() && !type->FindField(field)) continue;
    return c;
  }
  return nullptr;
}

bool SetRegisteredField(engine::Component& c, const std::string& field, const std::string& value) {
  return SetJson(c, field, nlohmann::json(value));
}
// A bare string literal would land here, since pointer to bool outranks the conversion to
// std::string; text must be passed as a std::string.
bool SetRegisteredField(engine::Component& c, const std::string& field, bool value) {
  return SetJson(c, field, nlohmann::json(value));
}
// The list becomes a JSON array; an empty list is still handed to the reader, as an empty array.
bool SetRegisteredField(engine::Component& c, const std::string& field, const std::vector<std::string>& values) {
  return SetJson(c, field, nlohmann::json(values));
}

// True means that the method was found and called, and says nothing of what it did.
bool CallRegistered(engine::Component& c, const std::string& method, const std::string& arg) {
  const engine::MethodInfo* m = Method(c, method);
  if (!m) return false;
  m->call(c, engine::EventArg(arg));
  return true;
}
bool CallRegistered(engine::Component& c, const std::string& method) {
  const engine::MethodInfo* m = Method(c, method);
  if (!m) return false;
  m->call(c, engine::EventArg());
  return true;
}

}  // namespace fennow::Events
