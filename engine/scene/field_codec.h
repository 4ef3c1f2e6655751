#pragma once
// Field codecs: how a value of each C++ type is read from a scene file, and how references
// inside it follow a cloned subtree.
//
// Adding a field type (a module's own handle, say a sprite): specialise FieldCodec in the
// engine namespace, next to the type, before any component registers a field of it:
//
//   template <> struct engine::FieldCodec<SpriteHandle> {
//     static void Read(const DataReader& in, SpriteHandle& out) {
//       if (!in.IsString()) return in.TypeError("a sprite path");
//       out = Sprites::Load(std::string(in.GetString()));
//       if (!out) in.Error("no sprite at '" + std::string(in.GetString()) + "'");
//     }
//     // Optional: only types that hold references to objects or components need it.
//     static void Remap(SpriteHandle&, const CloneMap&) {}
//     // Optional: for debug dumps (fields without it are left out of a dump).
//     static void Write(const SpriteHandle& v, DataWriter& out) { out.String(v.path()); }
//   };
//
// Read reports bad input through in.Error()/in.TypeError() and leaves `out` alone; it never
// throws. A codec may ask for an object by path with in.context()->RequestRef(...) (see
// load_context.h); the reference is linked once every object of the load exists.
// std::vector<T> and std::map<std::string, T> of any type with a codec work at once.

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/handle.h"
#include "engine/scene/data_reader.h"
#include "engine/scene/data_writer.h"
#include "engine/scene/load_context.h"

namespace engine {

class Component;
class GameObject;

// Originals and their clones while a subtree is instantiated; references into the subtree are
// pointed at the clone, references outside it stay as they are.
class CloneMap {
 public:
  void Add(const GameObject* original, GameObject* clone) { objects_[original] = clone; }
  void Add(const Component* original, Component* clone) { components_[original] = clone; }
  GameObject* Find(const GameObject* original) const {
    auto it = objects_.find(original);
    return it == objects_.end() ? nullptr : it->second;
  }
  Component* Find(const Component* original) const {
    auto it = components_.find(original);
    return it == components_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<const GameObject*, GameObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

template <typename T, typename Enable = void>
struct FieldCodec;  // no codec: registering a field of this type does not compile

template <typename T>
concept HasFieldCodec = requires(const DataReader& in, T& out) {
  FieldCodec<T>::Read(in, out);
};

template <typename T>
concept HasRemap = requires(T& v, const CloneMap& m) {
  FieldCodec<T>::Remap(v, m);
};

template <typename T>
concept HasWrite = requires(const T& v, DataWriter& w) {
  FieldCodec<T>::Write(v, w);
};

template <typename T>
void RemapField(T& value, const CloneMap& map) {
  if constexpr (HasRemap<T>) FieldCodec<T>::Remap(value, map);
}

// ---- numbers, bools, strings ----

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const DataReader& in, T& out) {
    if (!in.IsNumber()) return in.TypeError("a number");
    if constexpr (std::is_integral_v<T>) {
      if (!in.IsInteger()) return in.TypeError("a whole number");
      const std::int64_t v = in.GetInt();
      const bool fits = std::is_signed_v<T> ? (v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                                               v <= static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                                            : (v >= 0 && static_cast<std::uint64_t>(v) <=
                                                             static_cast<std::uint64_t>(std::numeric_limits<T>::max()));
      if (!fits) return in.Error("the number " + std::to_string(v) + " is out of range");
      out = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, float>) {
      in.ReadFloat(&out);
    } else {
      out = static_cast<T>(in.GetNumber());
    }
  }
  static void Write(const T& v, DataWriter& w) {
    if constexpr (std::is_integral_v<T>) w.Int(static_cast<std::int64_t>(v));
    else w.Number(static_cast<double>(v));
  }
};

template <>
struct FieldCodec<bool> {
  static void Read(const DataReader& in, bool& out) {
    if (!in.IsBool()) return in.TypeError("a bool");
    out = in.GetBool();
  }
  static void Write(const bool& v, DataWriter& w) { w.Bool(v); }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const DataReader& in, std::string& out) {
    if (!in.IsString()) return in.TypeError("a string");
    out = std::string(in.GetString());
  }
  static void Write(const std::string& v, DataWriter& w) { w.String(v); }
};

// ---- vectors and colours ----

// [x, y]
template <>
struct FieldCodec<Vec2> {
  static void Read(const DataReader& in, Vec2& out);
  static void Write(const Vec2& v, DataWriter& w);
};
// [x, y] or [x, y, z]
template <>
struct FieldCodec<Vec3> {
  static void Read(const DataReader& in, Vec3& out);
  static void Write(const Vec3& v, DataWriter& w);
};
// [r, g, b] or [r, g, b, a] with 0..1 floats, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
  static void Read(const DataReader& in, Color& out);
  static void Write(const Color& v, DataWriter& w);
};

// ---- enums, by name ----

class EnumNames {
 public:
  struct Table {
    std::string typeName;
    std::vector<std::pair<std::string, std::int64_t>> values;
  };
  template <typename E>
  static void Register(std::string typeName, const std::vector<std::pair<std::string, E>>& values) {
    Table t{std::move(typeName), {}};
    for (const auto& [name, v] : values) t.values.emplace_back(name, static_cast<std::int64_t>(v));
    Tables()[std::type_index(typeid(E))] = std::move(t);
  }
  static const Table* Find(std::type_index type) {
    auto it = Tables().find(type);
    return it == Tables().end() ? nullptr : &it->second;
  }
  // Reads a name from the table; false (with an error) when it is not one of them.
  static bool ReadName(const DataReader& in, std::type_index type, std::int64_t& out);
  // Writes the value's name (its number when it has none).
  static void WriteName(DataWriter& w, std::type_index type, std::int64_t value);

 private:
  static std::unordered_map<std::type_index, Table>& Tables();
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const DataReader& in, E& out) {
    std::int64_t v = 0;
    if (EnumNames::ReadName(in, std::type_index(typeid(E)), v)) out = static_cast<E>(v);
  }
  static void Write(const E& v, DataWriter& w) {
    EnumNames::WriteName(w, std::type_index(typeid(E)), static_cast<std::int64_t>(v));
  }
};

// ---- containers ----

template <typename T>
struct FieldCodec<std::vector<T>, std::enable_if_t<HasFieldCodec<T>>> {
  static void Read(const DataReader& in, std::vector<T>& out) {
    if (!in.IsArray()) return in.TypeError("an array");
    std::vector<T> values(in.Size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        FieldCodec<bool>::Read(in.At(i), b);
        values[i] = b;
      } else {
        FieldCodec<T>::Read(in.At(i), values[i]);
      }
    }
    // References ask for the element's address; move the buffer, never copy it.
    out = std::move(values);
  }
  static void Remap(std::vector<T>& values, const CloneMap& map) requires HasRemap<T> {
    for (auto& v : values) FieldCodec<T>::Remap(v, map);
  }
  static void Write(const std::vector<T>& values, DataWriter& w) requires HasWrite<T> {
    w.BeginArray();
    for (std::size_t i = 0; i < values.size(); ++i) {
      if constexpr (std::is_same_v<T, bool>) w.Bool(values[i]);
      else FieldCodec<T>::Write(values[i], w);
    }
    w.EndArray();
  }
};

template <typename T>
struct FieldCodec<std::map<std::string, T>, std::enable_if_t<HasFieldCodec<T>>> {
  static void Read(const DataReader& in, std::map<std::string, T>& out) {
    if (!in.IsObject()) return in.TypeError("an object of named values");
    // Built in place: map nodes never move, so references may point into them.
    out.clear();
    in.ForEachMember(
        [&](std::string_view key, const DataReader& value) { FieldCodec<T>::Read(value, out[std::string(key)]); });
  }
  static void Remap(std::map<std::string, T>& values, const CloneMap& map) requires HasRemap<T> {
    for (auto& [k, v] : values) FieldCodec<T>::Remap(v, map);
  }
  static void Write(const std::map<std::string, T>& values, DataWriter& w) requires HasWrite<T> {
    w.BeginObject();
    for (const auto& [k, v] : values) {
      w.Key(k);
      FieldCodec<T>::Write(v, w);
    }
    w.EndObject();
  }
};

// ---- references by path ----

namespace scene_detail {
// True when c is registered under typeName (or typeName is empty).
bool ComponentHasTypeName(const Component* c, std::string_view typeName);
bool IsRegisteredTypeName(std::string_view typeName);
// Reads "Path/To/Object" or {"path": "...", "type": "Name"}; false when the value is empty/null.
bool ReadRefPath(const DataReader& in, std::string& path, std::string& typeName, bool allowType);
// The object's path (or null); a component as {"path": ..., "type": ...} (or null).
void WriteObjectRef(const GameObject* go, DataWriter& w);
void WriteComponentRef(const Component* c, DataWriter& w);
}  // namespace scene_detail

// An object by path: "Root/Child/Leaf"; null or "" for none.
template <>
struct FieldCodec<Ref<GameObject>> {
  static void Read(const DataReader& in, Ref<GameObject>& out);
  static void Remap(Ref<GameObject>& ref, const CloneMap& map);
  static void Write(const Ref<GameObject>& ref, DataWriter& w) { scene_detail::WriteObjectRef(ref.Get(), w); }
};

// A component by path: "Root/Child" (its first component of type T) or
// {"path": "Root/Child", "type": "RegisteredName"}; null or "" for none.
template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void Read(const DataReader& in, Ref<T>& out) {
    std::string path, typeName;
    out.Reset();
    if (!scene_detail::ReadRefPath(in, path, typeName, true) || !in.context()) return;
    Ref<T>* slot = &out;
    in.context()->RequestRef(in, path, [slot, typeName](RefTarget& target) -> std::string {
      for (Component* c : target.Components()) {
        if (!scene_detail::ComponentHasTypeName(c, typeName)) continue;
        if (T* t = dynamic_cast<T*>(c)) {
          *slot = Ref<T>(t);
          return {};
        }
      }
      return "'" + target.Describe() + "' has no " +
             (typeName.empty() ? std::string("component of the field's type") : "component " + typeName);
    });
  }
  static void Remap(Ref<T>& ref, const CloneMap& map) {
    if (T* t = ref.Get())
      if (Component* c = map.Find(static_cast<const Component*>(t))) ref = Ref<T>(dynamic_cast<T*>(c));
  }
  static void Write(const Ref<T>& ref, DataWriter& w) {
    T* t = ref.Get();
    scene_detail::WriteComponentRef(t ? static_cast<const Component*>(t) : nullptr, w);
  }
};

}  // namespace engine
