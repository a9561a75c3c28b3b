#pragma once
// AnimatorCall: one call made on an Animator, as the record keeps it.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>

namespace platform {

struct AnimatorCall {
  std::string object;  // path of the animator's object from its scene root
  std::string call;    // "Play", "SetTrigger", "ResetTrigger", "SetBool", "SetInteger"
  std::string name;    // the state or parameter named
  std::variant<std::monostate, int, bool> value;  // SetInteger's int, SetBool's bool, else none

  // {"object": ..., "call": ..., "name": ..., "value": int | bool | null}
  nlohmann::json toJson() const;
  friend bool operator==(const AnimatorCall&, const AnimatorCall&) = default;
};

}  // namespace platform
