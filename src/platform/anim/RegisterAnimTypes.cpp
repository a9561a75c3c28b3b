/*
 * Hands the type registry two JSON readers for Animator: one wraps the plain state value, the
 * other returns what parametersJson() gives.
 */
#include "platform/anim/RegisterAnimTypes.h"

#include "platform/anim/Animator.h"
#include "platform/object/TypeRegistry.h"

namespace platform {

void RegisterAnimTypes() {
  using Read = std::function<nlohmann::json(const Animator&)>;
  TypeRegistry::instance()
      .add<Animator>("Animator")
      .field("state", Read([](const Animator& a) { return nlohmann::json(a.state()); }))
      .field("parameters", Read([](const Animator& a) { return a.parametersJson(); }));
}

}  // namespace platform
