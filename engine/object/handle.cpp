/*
 * Hands out slots of one shared table and reuses retired ones, the last freed first. Retire raises
 * the slot's generation, so older ids stop matching before Allocate gives the index out again.
 */
#include "engine/object/handle.h"

namespace engine {

std::vector<HandleTable::Slot>& HandleTable::Slots() {
  static std::vector<Slot> slots(1);  // slot 0 is "none"
  return slots;
}

std::vector<std::uint32_t>& HandleTable::FreeList() {
  static std::vector<std::uint32_t> free;
  return free;
}

ObjectId HandleTable::Allocate(void* object) {
  auto& slots = Slots();
  auto& free = FreeList();
  std::uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index].object = object;
  return {index, slots[index].generation};
}

void HandleTable::Retire(ObjectId id) {
  auto& slots = Slots();
  if (id.index == 0 || id.index >= slots.size()) return;
  Slot& s = slots[id.index];
  // A second Retire of the same id ends here; otherwise the index would be on the free list twice
  // and two objects would share a slot.
  if (s.generation != id.generation) return;
  s.object = nullptr;
  ++s.generation;
  if (s.generation == 0) s.generation = 1;
  FreeList().push_back(id.index);
}

std::size_t HandleTable::LiveCount() {
  std::size_t n = 0;
  for (const auto& s : Slots()) n += s.object ? 1 : 0;
  return n;
}

}  // namespace engine
