/*
 * Hands out ids made of a slot index and a generation, so an id kept after its object is freed
 * resolves to nullptr even when the slot is reused. Object's constructors acquire a slot and its
 * destructor releases it.
 */
#include "platform/object/Object.h"

namespace platform {

HandleTable& HandleTable::instance() {
  static HandleTable table;
  return table;
}

ObjectId HandleTable::acquire(Object* object) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    // The table starts with one slot already in place, so the first index given out is 1 and 0
    // stays "none".
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(Slot{});
  }
  slots_[index].object = object;
  return ObjectId{index, slots_[index].generation};
}

void HandleTable::release(ObjectId id) {
  if (id.index == 0 || id.index >= slots_.size()) return;
  Slot& slot = slots_[id.index];
  if (slot.generation != id.generation) return;
  slot.object = nullptr;
  // After {5, 1} is released, the next owner of slot 5 gets {5, 2}.
  ++slot.generation;  // every outstanding Ref to this slot now reads as none
  free_.push_back(id.index);
}

Object* HandleTable::resolve(ObjectId id) const {
  if (id.index == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

Object::Object() : id_(HandleTable::instance().acquire(this)) {}
Object::Object(const Object&) : id_(HandleTable::instance().acquire(this)) {}
Object& Object::operator=(const Object&) { return *this; }
Object::~Object() { HandleTable::instance().release(id_); }

}  // namespace platform
