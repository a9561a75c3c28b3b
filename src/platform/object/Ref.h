#pragma once
// Ref<T>: the only kind of reference a scene, a component, a routine, a tween or a
// service callback keeps to an engine object.
//
// A Ref never dangles: once its object has been freed (at the end of the frame in
// which it was destroyed), it reads as none. Test it before use; reading through a
// none Ref with -> or * is a programming error that an assertion reports.

#include <type_traits>

#include "platform/object/Assert.h"
#include "platform/object/Object.h"

namespace platform {

class RefBase;

// Sees every reference copied while it is installed; the registration test uses it to
// find the references of a component that its type description does not name. Main
// thread only; no probe is installed in the game.
class RefCopyProbe {
 public:
  virtual ~RefCopyProbe() = default;
  virtual void copied(const RefBase& ref) = 0;
  static inline RefCopyProbe* installed = nullptr;
};

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* object) { reset(object); }
  RefBase(const RefBase& other) : object_(other.object_), id_(other.id_) {
    if (RefCopyProbe* probe = RefCopyProbe::installed) probe->copied(*this);
  }
  RefBase(RefBase&&) = default;
  RefBase& operator=(const RefBase&) = default;
  RefBase& operator=(RefBase&&) = default;
  // The object, or nullptr when none or freed.
  Object* object() const {
    return HandleTable::instance().resolve(id_) == object_ ? object_ : nullptr;
  }
  explicit operator bool() const { return object() != nullptr; }
  ObjectId id() const { return id_; }
  // Points this reference at another object of the same type (Instantiate's remapping).
  void reset(Object* object) {
    object_ = object;
    id_ = object ? object->id() : ObjectId{};
  }

 protected:
  Object* object_ = nullptr;
  ObjectId id_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(upcast(target)) {}
  Ref(T& target) : RefBase(upcast(&target)) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : RefBase(upcast(other.get())) {}

  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const {
    T* target = get();
    KALAMEH_ASSERT(target != nullptr, "read through a none reference");
    return target;
  }
  T& operator*() const { return *operator->(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  static Object* upcast(T* target) { return target; }
};

}  // namespace platform
