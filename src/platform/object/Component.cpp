/*
 * Gives a component its copy rule and its way to owner and engine; setEnabled leaves the hooks to
 * Engine::syncComponent.
 */
#include "platform/object/Component.h"

#include "platform/object/Engine.h"
#include "platform/object/TypeRegistry.h"

namespace platform {

// Owner and lifecycle flags keep their defaults, so a copy of a started component still gets its
// own Awake and Start.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_), updates_(other.updates_) {}

GameObject& Component::gameObject() const {
  KALAMEH_ASSERT(owner_ != nullptr, "component is not attached to an object");
  return *owner_;
}

Transform& Component::transform() const { return gameObject().transform(); }

Engine& Component::engine() const { return gameObject().engine(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) engine().syncComponent(*this);
}

// typeid sees the dynamic type.
const TypeInfo* Component::typeInfo() const { return TypeRegistry::instance().find(typeid(*this)); }

}  // namespace platform
