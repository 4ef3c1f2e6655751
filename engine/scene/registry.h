#pragma once
// The component registry: every component type that scene files, prefab files and clones can
// make registers its type name, its fields and its callable methods once.
//
//   Registry().Type<Mover>("Mover")
//       .Field("speed", &Mover::speed)
//       .Field("target", &Mover::target)      // Ref<GameObject>: an object path in the file
//       .Method("Play", &Mover::Play);        // callable from scene-wired events
//   Registry().Enum<Facing>("Facing", {{"Left", Facing::Left}, {"Right", Facing::Right}});
//
// Field types with a codec (field_codec.h) work: numbers, bool, std::string, Vec2, Vec3, Color,
// registered enums, Ref<GameObject>, Ref<SomeComponent>, ObjectTemplate, AssetPath<Kind>,
// SceneEvent, and std::vector / std::map<std::string, T> of any of them. Other modules add their
// own types by specialising FieldCodec (see field_codec.h).
//
// Engine modules register their types from builtin_types.cpp; the game from RegisterGameTypes().

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/object/component.h"
#include "engine/scene/field_codec.h"

namespace engine {

class GameObject;

// The constant argument a scene-wired event passes to a method.
// An event method's argument. Object: a GameObject* or a pointer to a component type, written
// in the scene as an object path ("arg": "Paths/Left/Carpet") and passed as that object (or its
// first component of the parameter's type).
enum class ArgKind { None, Bool, Int, Float, String, Object };
using EventArg = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;
const char* ArgKindName(ArgKind kind);

class FieldInfo {
 public:
  explicit FieldInfo(std::string name) : name_(std::move(name)) {}
  virtual ~FieldInfo() = default;
  const std::string& name() const { return name_; }
  virtual void Read(Component& c, const DataReader& in) const = 0;
  virtual void Copy(const Component& from, Component& to) const = 0;
  virtual void Remap(Component& c, const CloneMap& map) const = 0;
  // Writes "name": value; false (nothing written) when the field's codec cannot write.
  virtual bool Write(const Component& c, DataWriter& w) const = 0;

 private:
  std::string name_;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const EventArg&)> call;
};

class TypeInfo;
void TypeBuilderAddField(TypeInfo* info, std::shared_ptr<const FieldInfo> f);
void TypeBuilderAddMethod(TypeInfo* info, MethodInfo m);
void TypeBuilderInherit(TypeInfo* info, std::string_view baseTypeName);

class TypeInfo {
 public:
  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  // A fresh, detached component of this type carrying its registered type name.
  std::unique_ptr<Component> Create() const;
  bool IsInstance(const Component* c) const { return c && isInstance_(c); }
  const std::vector<std::shared_ptr<const FieldInfo>>& fields() const { return fields_; }
  const FieldInfo* FindField(std::string_view name) const;
  int FieldIndex(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  const std::vector<MethodInfo>& methods() const { return methods_; }

  // Copies every registered field from one component of this type to another.
  void CopyFields(const Component& from, Component& to) const;
  void RemapFields(Component& c, const CloneMap& map) const;

 private:
  friend class ComponentRegistry;
  template <typename C>
  friend class TypeBuilder;
  friend void TypeBuilderAddField(TypeInfo*, std::shared_ptr<const FieldInfo>);
  friend void TypeBuilderAddMethod(TypeInfo*, MethodInfo);
  friend void TypeBuilderInherit(TypeInfo*, std::string_view);
  TypeInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

  std::string name_;
  std::type_index type_;
  std::function<std::unique_ptr<Component>()> factory_;
  bool (*isInstance_)(const Component*) = nullptr;
  std::vector<std::shared_ptr<const FieldInfo>> fields_;
  std::vector<MethodInfo> methods_;
};

namespace scene_detail {

template <typename C, typename Owner, typename F>
class MemberField final : public FieldInfo {
 public:
  MemberField(std::string name, F Owner::*member) : FieldInfo(std::move(name)), member_(member) {}
  void Read(Component& c, const DataReader& in) const override { FieldCodec<F>::Read(in, Get(c)); }
  void Copy(const Component& from, Component& to) const override {
    Get(to) = static_cast<const Owner&>(static_cast<const C&>(from)).*member_;
  }
  void Remap(Component& c, const CloneMap& map) const override { RemapField(Get(c), map); }
  bool Write(const Component& c, DataWriter& w) const override {
    if constexpr (HasWrite<F>) {
      w.Key(name());
      FieldCodec<F>::Write(static_cast<const Owner&>(static_cast<const C&>(c)).*member_, w);
      return true;
    } else {
      return false;
    }
  }

 private:
  F& Get(Component& c) const { return static_cast<Owner&>(static_cast<C&>(c)).*member_; }
  F Owner::*member_;
};

// The object an Object argument names (null when unset or gone), and its components.
GameObject* ArgObject(const EventArg& arg);
std::vector<Component*> ArgComponents(const EventArg& arg);

template <typename A>
constexpr ArgKind ArgKindOf() {
  using T = std::remove_cvref_t<A>;
  if constexpr (std::is_pointer_v<T>) {
    using P = std::remove_cv_t<std::remove_pointer_t<T>>;
    static_assert(std::is_same_v<P, GameObject> || std::is_base_of_v<Component, P>,
                  "an event method's pointer argument is a GameObject or a component");
    return ArgKind::Object;
  } else if constexpr (std::is_same_v<T, bool>) return ArgKind::Bool;
  else if constexpr (std::is_integral_v<T>) return ArgKind::Int;
  else if constexpr (std::is_floating_point_v<T>) return ArgKind::Float;
  else {
    static_assert(std::is_same_v<T, std::string>, "event methods take nothing, bool, int, float or std::string");
    return ArgKind::String;
  }
}

template <typename A>
std::remove_cvref_t<A> ArgValue(const EventArg& arg) {
  using T = std::remove_cvref_t<A>;
  if constexpr (std::is_pointer_v<T>) {
    using P = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (std::is_same_v<P, GameObject>) {
      return ArgObject(arg);
    } else {
      for (Component* c : ArgComponents(arg))
        if (auto* t = dynamic_cast<P*>(c)) return t;
      return nullptr;
    }
  } else if constexpr (std::is_same_v<T, bool>) return std::holds_alternative<bool>(arg) ? std::get<bool>(arg) : false;
  else if constexpr (std::is_integral_v<T>)
    return std::holds_alternative<int>(arg) ? static_cast<T>(std::get<int>(arg)) : T{};
  else if constexpr (std::is_floating_point_v<T>) {
    if (std::holds_alternative<float>(arg)) return static_cast<T>(std::get<float>(arg));
    if (std::holds_alternative<int>(arg)) return static_cast<T>(std::get<int>(arg));
    return T{};
  } else return std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg) : std::string();
}

}  // namespace scene_detail

template <typename C>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo* info) : info_(info) {}

  template <typename F, typename Owner>
  TypeBuilder& Field(std::string name, F Owner::*member) {
    static_assert(std::is_base_of_v<Owner, C>, "the field belongs to another type");
    static_assert(HasFieldCodec<F>, "no FieldCodec for this field type (see field_codec.h)");
    AddField(std::make_shared<scene_detail::MemberField<C, Owner, F>>(std::move(name), member));
    return *this;
  }

  // A method scene-wired events can call: void(), or void(one bool/int/float/std::string).
  template <typename Owner, typename... A>
  TypeBuilder& Method(std::string name, void (Owner::*method)(A...)) {
    return BindMethod<Owner, A...>(std::move(name), method);
  }
  template <typename Owner, typename... A>
  TypeBuilder& Method(std::string name, void (Owner::*method)(A...) const) {
    return BindMethod<Owner, A...>(std::move(name), method);
  }

  // Takes over the fields and methods already registered for a base type.
  TypeBuilder& Inherit(std::string_view baseTypeName);

  const TypeInfo& info() const { return *info_; }

 private:
  // One body for const and non-const member functions.
  template <typename Owner, typename... A, typename M>
  TypeBuilder& BindMethod(std::string name, M method) {
    static_assert(std::is_base_of_v<Owner, C>);
    static_assert(sizeof...(A) <= 1, "event methods take at most one argument");
    MethodInfo m;
    m.name = std::move(name);
    if constexpr (sizeof...(A) == 1) {
      using Arg = std::tuple_element_t<0, std::tuple<A...>>;
      m.arg = scene_detail::ArgKindOf<Arg>();
      m.call = [method](Component& c, const EventArg& arg) {
        (static_cast<Owner&>(static_cast<C&>(c)).*method)(scene_detail::ArgValue<Arg>(arg));
      };
    } else {
      m.call = [method](Component& c, const EventArg&) { (static_cast<Owner&>(static_cast<C&>(c)).*method)(); };
    }
    AddMethod(std::move(m));
    return *this;
  }

 public:
 private:
  void AddField(std::shared_ptr<const FieldInfo> f);
  void AddMethod(MethodInfo m);
  TypeInfo* info_;
};

class ComponentRegistry {
 public:
  ComponentRegistry() = default;
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  // Registers (or registers again, starting over) a component type under a name.
  template <typename C>
  TypeBuilder<C> Type(std::string name) {
    static_assert(std::is_base_of_v<Component, C>);
    static_assert(std::is_default_constructible_v<C>, "give Type a factory for this type");
    return Type<C>(std::move(name), [] { return std::make_unique<C>(); });
  }
  template <typename C>
  TypeBuilder<C> Type(std::string name, std::function<std::unique_ptr<C>()> factory) {
    static_assert(std::is_base_of_v<Component, C>);
    TypeInfo* info = Add(std::move(name), std::type_index(typeid(C)));
    info->factory_ = [factory = std::move(factory)]() -> std::unique_ptr<Component> {
      std::unique_ptr<C> c = factory();
      // Frame passes then visit it only for the hooks the type overrides.
      if (c) c->SetFrameHooks(Component::FrameHooksOf<C>());
      return c;
    };
    info->isInstance_ = [](const Component* c) { return dynamic_cast<const C*>(c) != nullptr; };
    return TypeBuilder<C>(info);
  }

  template <typename E>
  void Enum(std::string name, const std::vector<std::pair<std::string, E>>& values) {
    static_assert(std::is_enum_v<E>);
    EnumNames::Register<E>(std::move(name), values);
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  // The registered type of a component (its own dynamic type).
  const TypeInfo* Find(const Component& c) const;
  // The first live component on go that is an instance of the named registered type.
  Component* FindComponent(const GameObject* go, std::string_view typeName) const;
  std::vector<std::string> TypeNames() const;

  // Reads {"field": value, ...} into c, a component of type `type`. Unknown field names and bad
  // values are errors in in.context(); fields not named keep their values.
  void ReadFields(const TypeInfo& type, Component& c, const DataReader& fields) const;

 private:
  TypeInfo* Add(std::string name, std::type_index type);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// The registry of the program. The first call registers the engine's own types.
ComponentRegistry& Registry();

template <typename C>
void TypeBuilder<C>::AddField(std::shared_ptr<const FieldInfo> f) {
  TypeBuilderAddField(info_, std::move(f));
}
template <typename C>
void TypeBuilder<C>::AddMethod(MethodInfo m) {
  TypeBuilderAddMethod(info_, std::move(m));
}
template <typename C>
TypeBuilder<C>& TypeBuilder<C>::Inherit(std::string_view baseTypeName) {
  TypeBuilderInherit(info_, baseTypeName);
  return *this;
}

}  // namespace engine
