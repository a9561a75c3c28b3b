#pragma once
// What the placements share when they talk to the ad network: reaching it, guarding
// their callbacks, and catching a throwing call.

#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/services/AdSdk.h"

namespace kalameh::ads {

// The ad network of the component's engine; nullptr (after a warning naming the
// placement) when the engine has no services or no ad network, so a placement in a bare
// scene only logs.
platform::AdSdk* Network(const platform::Component& placement, const char* placementName);

// A network callback that runs the member only while the component is alive. The
// network drops callbacks of a destroyed caller too; this keeps a placement safe with
// a network that forgets to.
template <class T, class... Args>
std::function<void(const Args&...)> WhileAlive(T& component, void (T::*method)(const Args&...)) {
  platform::Ref<T> self(component);
  return [self, method](const Args&... args) {
    if (T* target = self.get()) (target->*method)(args...);
  };
}

// Runs a call into the network; the message of what it threw, if it threw.
template <class F>
std::optional<std::string> Attempt(F&& call) {
  try {
    call();
    return std::nullopt;
  } catch (const std::exception& e) {
    return std::string(e.what());
  } catch (...) {
    return std::string("unknown exception");
  }
}

}  // namespace kalameh::ads
