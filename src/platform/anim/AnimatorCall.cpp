/*
 * Turns one recorded animator call into JSON; a call without a value keeps the null set first.
 */
#include "platform/anim/AnimatorCall.h"

#include <nlohmann/json.hpp>

namespace platform {

nlohmann::json AnimatorCall::toJson() const {
  nlohmann::json v = nullptr;
  if (const int* i = std::get_if<int>(&value)) v = *i;
  if (const bool* b = std::get_if<bool>(&value)) v = *b;
  return {{"object", object}, {"call", call}, {"name", name}, {"value", v}};
}

}  // namespace platform
