#pragma once
// Component: the base of everything attached to a GameObject.
//
// Lifecycle hooks (the engine calls them; never call them yourself):
//   Awake     once, when the object is first shown in its hierarchy — for a scene
//             builder's objects after the builder returns, for a copy inside
//             Instantiate after its fields were copied;
//   OnEnable  each time the component becomes enabled on a shown object;
//   Start     once, before the first Update, in step 3 of the first frame that
//             begins after the component was created (and while it is on);
//   Update    every frame while it is on;
//   OnDisable each time it stops being on (hidden, disabled, destroyed);
//   OnDestroy once, at the end of the frame in which it was destroyed (if it awoke).
// "On" means: enabled, on an object shown in its hierarchy, not destroyed.
//
// A component is copyable by value: a copy gets a new identity and no owner, and
// the engine attaches it. Keep references to other engine objects in Ref<T> fields
// and register them, so that Instantiate can remap them into the copy.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/object/Object.h"
#include "platform/object/Ref.h"

namespace platform {

class Engine;
class GameObject;
class Transform;
struct TypeInfo;

class Component;

// Whether T, or a class between it and Component, declares its own Update: &T::Update
// then names that class's member, not Component's.
template <class T>
inline constexpr bool kHasOwnUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const;
  // Whether it is on an object yet (a copy being made is not).
  bool attached() const { return owner_ != nullptr; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const { return on_; }
  // True from the frame's end in which Destroy took effect is too late to ask: a
  // destroyed component is freed. This tells whether Destroy was requested.
  bool destroyRequested() const { return destroyRequested_; }

  // The registered description of this component's dynamic type (nullptr if unregistered).
  const TypeInfo* typeInfo() const;

  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool on_ = false;
  bool destroyRequested_ = false;
  bool dying_ = false;  // its destruction is under way; it is gone at once for finding
  bool pendingFirstSync_ = false;  // created inside an open build scope
  // Whether its type has an Update of its own; false only where that is known (AddComponent),
  // so the engine's Update step leaves out the empty ones.
  bool updates_ = true;
  std::uint64_t createdFrame_ = 0;
};

}  // namespace platform

// GameObject.h defines GetComponent; include it here so either header suffices.
#include "platform/object/GameObject.h"
