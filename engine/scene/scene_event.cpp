/*
 * Runs, reads, writes and remaps lists of method calls wired in scene data. Read checks each call
 * against the registry first and requests its object references in a second pass, since those fill
 * in the stored calls through pointers. Invoke looks up the type, method and component by name on
 * every run, so a call whose target has gone or lost its component is skipped with a warning.
 */
#include "engine/scene/scene_event.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/object/game_object.h"

namespace engine {

void SceneEvent::AddCall(GameObject* target, std::string type, std::string method, EventArg arg) {
  SceneEventCall c;
  c.target = Ref<GameObject>(target);
  c.targetPath = target ? target->Path() : std::string();
  c.type = std::move(type);
  c.method = std::move(method);
  c.arg = std::move(arg);
  calls_.push_back(std::move(c));
}

void SceneEvent::Invoke() const {
  // Copy: a call may rewire this very event.
  const std::vector<SceneEventCall> calls = calls_;
  for (const SceneEventCall& call : calls) {
    GameObject* go = call.target.Get();
    if (!go) {
      Log::Warning("[SceneEvent] the target '" + call.targetPath + "' of " + call.type + "." + call.method +
                   " is gone");
      continue;
    }
    // Looked up afresh because AddCall stores its names unchecked.
    const TypeInfo* type = Registry().Find(call.type);
    const MethodInfo* method = type ? type->FindMethod(call.method) : nullptr;
    Component* c = Registry().FindComponent(go, call.type);
    if (!method || !c) {
      Log::Warning("[SceneEvent] '" + call.targetPath + "' has no " + call.type + "." + call.method);
      continue;
    }
    method->call(*c, call.arg);
  }
  listeners_.Raise();
}

namespace {

// Reads the constant that a method of this kind takes. A missing or null argument is accepted only
// for a method without a parameter. A value of the wrong type breaks out of the switch to the
// shared TypeError at the end.
bool ReadArg(const DataReader& in, ArgKind kind, EventArg& out) {
  if (!in.IsPresent() || in.IsNull()) {
    if (kind == ArgKind::None) return true;
    in.Error(std::string("the method wants ") + ArgKindName(kind));
    return false;
  }
  switch (kind) {
    case ArgKind::None: in.Error("the method takes no argument"); return false;
    case ArgKind::Bool:
      if (!in.IsBool()) break;
      out = in.GetBool();
      return true;
    case ArgKind::Int:
      // The range is tested before narrowing: 3000000000 is an integer but exceeds INT_MAX, so it
      // is reported and not wrapped.
      if (!in.IsInteger() || in.GetInt() < INT_MIN || in.GetInt() > INT_MAX) break;
      out = static_cast<int>(in.GetInt());
      return true;
    case ArgKind::Float: {
      if (!in.IsNumber()) break;
      float f = 0;
      if (!in.ReadFloat(&f)) return false;
      out = f;
      return true;
    }
    case ArgKind::String:
      if (!in.IsString()) break;
      out = std::string(in.GetString());
      return true;
    case ArgKind::Object:
      // Resolved with the other references once every object of the file exists.
      if (!in.IsString() || in.GetString().empty()) break;
      // The empty reference marks the argument as an object; Read tests for this alternative to
      // decide whether to request one.
      out = Ref<GameObject>();
      return true;
  }
  in.TypeError(ArgKindName(kind));
  return false;
}

}  // namespace

// Null empties the list, while a value that is neither null nor an array is reported and leaves
// the event as it was. A faulty call is reported and keeps its slot, but its references are not
// requested, so the other calls still load.
void FieldCodec<SceneEvent>::Read(const DataReader& in, SceneEvent& out) {
  if (in.IsNull()) {
    out.calls().clear();
    return;
  }
  if (!in.IsArray()) return in.TypeError("an array of calls");
  std::vector<SceneEventCall> calls(in.Size());
  std::vector<bool> good(in.Size(), false);
  for (std::size_t i = 0; i < calls.size(); ++i) {
    DataReader c = in.At(i);
    if (!c.IsObject()) {
      c.TypeError("a call {\"target\", \"type\", \"method\", \"arg\"}");
      continue;
    }
    // An unknown key fails the call only at the end, so the checks in between can report their
    // errors too.
    bool ok = true;
    c.ForEachMember([&](std::string_view key, const DataReader& v) {
      if (key != "target" && key != "type" && key != "method" && key != "arg") {
        v.Error("unknown key '" + std::string(key) + "' in a call");
        ok = false;
      }
    });
    DataReader target = c.Member("target"), type = c.Member("type"), method = c.Member("method");
    if (!target.IsString() || target.GetString().empty()) {
      target.TypeError("a target object path");
      continue;
    }
    if (!type.IsString()) {
      type.TypeError("a component type name");
      continue;
    }
    if (!method.IsString()) {
      method.TypeError("a method name");
      continue;
    }
    SceneEventCall& call = calls[i];
    call.targetPath = std::string(target.GetString());
    call.type = std::string(type.GetString());
    call.method = std::string(method.GetString());
    const TypeInfo* info = Registry().Find(call.type);
    if (!info) {
      type.Error("unknown component type '" + call.type + "'");
      continue;
    }
    const MethodInfo* m = info->FindMethod(call.method);
    if (!m) {
      method.Error(call.type + " has no method '" + call.method + "'");
      continue;
    }
    if (!ReadArg(c.Member("arg"), m->arg, call.arg) || !ok) continue;
    good[i] = true;
  }
  // Every element is in place now; references point into the vector's buffer, which moves.
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (!good[i] || !in.context()) continue;
    SceneEventCall* call = &calls[i];
    // The callback refuses a target without a component of the named type; a derived type passes,
    // as IsInstance uses a dynamic cast. The target itself is stored once the object has been
    // created.
    in.context()->RequestRef(in.At(i).Member("target"), call->targetPath, [call](RefTarget& t) -> std::string {
      bool found = false;
      const TypeInfo* info = Registry().Find(call->type);
      for (Component* comp : t.Components())
        if (info && info->IsInstance(comp)) found = true;
      if (!found) return "'" + t.Describe() + "' has no component " + call->type;
      t.WhenCreated([call](GameObject* go) { call->target = Ref<GameObject>(go); });
      return {};
    });
    if (!std::holds_alternative<Ref<GameObject>>(call->arg)) continue;
    DataReader arg = in.At(i).Member("arg");
    call->argPath = std::string(arg.GetString());
    // No component is checked here. If the object lacks the parameter's component type, ArgValue
    // passes the method a null pointer.
    in.context()->RequestRef(arg, call->argPath, [call](RefTarget& t) -> std::string {
      t.WhenCreated([call](GameObject* go) { call->arg = Ref<GameObject>(go); });
      return {};
    });
  }
  // Moving hands over the buffer, so the captured call pointers stay valid. Until the callbacks
  // have run, the list must not grow or be replaced.
  out.calls() = std::move(calls);
}

void FieldCodec<SceneEvent>::Write(const SceneEvent& e, DataWriter& w) {
  w.BeginArray();
  for (const SceneEventCall& call : e.calls()) {
    w.BeginObject();
    w.Key("target");
    GameObject* go = call.target.Get();
    // Prefers the object's present path, so a renamed or moved target is written where it is now;
    // the path as read serves when it is gone.
    w.String(go ? go->Path() : call.targetPath);
    w.Key("type");
    w.String(call.type);
    w.Key("method");
    w.String(call.method);
    // A call without an argument gets no "arg" key, which ReadArg accepts for a method that takes
    // none.
    if (!std::holds_alternative<std::monostate>(call.arg)) {
      w.Key("arg");
      if (auto* b = std::get_if<bool>(&call.arg)) w.Bool(*b);
      else if (auto* i = std::get_if<int>(&call.arg)) w.Int(*i);
      else if (auto* f = std::get_if<float>(&call.arg)) w.Number(*f);
      else if (auto* s = std::get_if<std::string>(&call.arg)) w.String(*s);
      else if (auto* o = std::get_if<Ref<GameObject>>(&call.arg)) w.String(o->Get() ? o->Get()->Path() : call.argPath);
    }
    w.EndObject();
  }
  w.EndArray();
}

// Passes the target and any object argument of each call through the clone map. The path strings
// stay as they were, so warnings from a clone still show the path first written.
void FieldCodec<SceneEvent>::Remap(SceneEvent& e, const CloneMap& map) {
  for (auto& call : e.calls()) {
    FieldCodec<Ref<GameObject>>::Remap(call.target, map);
    if (auto* o = std::get_if<Ref<GameObject>>(&call.arg)) FieldCodec<Ref<GameObject>>::Remap(*o, map);
  }
}

}  // namespace engine
