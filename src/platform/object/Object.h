#pragma once
// Identity of every engine object (game objects and components).
//
// Each live object owns one slot of a generation-checked handle table. The slot is
// released when the object's memory is freed, so a Ref taken earlier reads as none
// from then on, whatever the order of calls. A copy is a new object with a new slot.

#include <cstdint>
#include <vector>

namespace platform {

struct ObjectId {
  std::uint32_t index = 0;  // 0 is "none"
  std::uint32_t generation = 0;
  friend bool operator==(ObjectId, ObjectId) = default;
};

class Object;

// The table is main-thread only, like everything else in the engine.
class HandleTable {
 public:
  static HandleTable& instance();
  ObjectId acquire(Object* object);
  void release(ObjectId id);
  // The object with this id, or nullptr when it has been freed since.
  Object* resolve(ObjectId id) const;

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_{Slot{}};
  std::vector<std::uint32_t> free_;
};

class Object {
 public:
  Object();
  Object(const Object&);             // a copy gets its own identity
  Object& operator=(const Object&);  // keeps this object's identity
  virtual ~Object();
  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

}  // namespace platform
