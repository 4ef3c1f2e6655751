#pragma once
// Base of everything that lives on a GameObject. The engine calls the lifecycle hooks in the
// frame order of the engine (see engine.h); a destroyed component never hears from it again.

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/object/handle.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
struct PointerEventData;
class Routine;
class RoutineHandle;

// Which per-frame hooks a component type overrides. The frame passes visit only the components
// that have the hook, so a scene full of Update-only components pays nothing for the others.
enum ComponentHooks : std::uint8_t {
  kHookFixedUpdate = 1,
  kHookUpdate = 2,
  kHookLateUpdate = 4,
  kAllHooks = 7,
};

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  ObjectId Id() const { return id_; }

  // The component's own switch, separate from its object's active state.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }
  bool HasStarted() const { return started_; }

  // The type name registered for scene files, or empty for unregistered types.
  const std::string& TypeName() const;

  // Routines owned by this component. They run to their first wait at once and stop when the
  // object is destroyed or deactivated (not when only this component is disabled).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}

  // The hooks type T overrides, worked out at compile time (a hook it declares privately counts
  // as overridden). AddComponent<T> records it; components attached without their type keep
  // kAllHooks unless the maker calls SetFrameHooks(Component::FrameHooksOf<T>()).
  template <typename T>
  static constexpr std::uint8_t FrameHooksOf();
  std::uint8_t frameHooks() const { return frameHooks_; }
  // Only before the component is added to an object.
  void SetFrameHooks(std::uint8_t hooks) {
    if (!gameObject_) frameHooks_ = hooks;
  }

  // Physics hooks (fixed step).
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}

  // Pointer hooks (UI elements and colliders under the pointer).
  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  ObjectId id_{};
  const std::string* typeName_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyed_ = false;
  bool destroyCallbacksRun_ = false;
  bool inStartQueue_ = false;
  std::uint8_t frameHooks_ = kAllHooks;
  friend void SetComponentTypeName(Component&, const std::string*);
};

void SetComponentTypeName(Component& c, const std::string* name);

namespace component_detail {
// True unless T's hook is, accessibly, still Component's own.
template <typename T>
constexpr bool OverridesFixedUpdate = !requires {
  requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
};
template <typename T>
constexpr bool OverridesUpdate = !requires {
  requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <typename T>
constexpr bool OverridesLateUpdate = !requires {
  requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
}  // namespace component_detail

template <typename T>
constexpr std::uint8_t Component::FrameHooksOf() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<std::uint8_t>((component_detail::OverridesFixedUpdate<T> ? kHookFixedUpdate : 0) |
                                   (component_detail::OverridesUpdate<T> ? kHookUpdate : 0) |
                                   (component_detail::OverridesLateUpdate<T> ? kHookLateUpdate : 0));
}

}  // namespace engine
