#pragma once
// Weak, generation-checked handles to objects and components. A handle to something destroyed
// (or marked for destruction) reads as empty; a slot reused by a new object never aliases an old
// handle because the generation differs.

#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
  std::uint32_t index = 0;  // 0 = none
  std::uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr explicit operator bool() const { return index != 0; }
};

// The table behind every handle.
class HandleTable {
 public:
  static ObjectId Allocate(void* object);
  // The handle stops resolving at once; the slot is reused later.
  static void Retire(ObjectId id);
  static void* Resolve(ObjectId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& s = slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }
  static std::size_t LiveCount();

 private:
  struct Slot {
    void* object = nullptr;
    std::uint32_t generation = 1;
  };
  static std::vector<Slot>& Slots();
  static std::vector<std::uint32_t>& FreeList();
};

// A weak reference to a GameObject or a Component (or anything with an Id()).
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                       // NOLINT
  Ref(T* object) : id_(object ? object->Id() : ObjectId{}) {}  // NOLINT: converting by design

  T* Get() const { return static_cast<T*>(HandleTable::Resolve(id_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }
  bool operator==(const Ref& o) const { return id_ == o.id_; }

 private:
  ObjectId id_{};
};

}  // namespace engine
