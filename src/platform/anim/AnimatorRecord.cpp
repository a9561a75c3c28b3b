#include "platform/anim/AnimatorRecord.h"

#include <utility>

namespace platform {

std::vector<AnimatorCall> AnimatorRecord::take() { return std::exchange(calls_, {}); }

nlohmann::json AnimatorRecord::toJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (const AnimatorCall& c : calls_) out.push_back(c.toJson());
  return out;
}

}  // namespace platform
