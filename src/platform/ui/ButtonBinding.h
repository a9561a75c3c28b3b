#pragma once
// ButtonBinding: a button's click handler as scene data — call the operation named
// `operation` of the component `target` (through its registered type description), with
// `argument` when the operation takes an int. Being data, a binding is copied with its
// button, and Instantiate points its target into the copy when the target was copied too.

#include <optional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {

struct ButtonBinding {
  Ref<Component> target;
  std::string operation;
  std::optional<int> argument;
};

}  // namespace platform
