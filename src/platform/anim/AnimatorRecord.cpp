/*
 * Keeps animator calls in arrival order until they are taken.
 */
#include "platform/anim/AnimatorRecord.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace platform {

void AnimatorRecord::add(AnimatorCall call) {
  if (!keeping_) return;
  // Dropping the oldest kKept / 2 calls together spares later adds from shifting the list each
  // time.
  if (calls_.size() >= kKept) calls_.erase(calls_.begin(), calls_.begin() + kKept / 2);
  calls_.push_back(std::move(call));
}

std::vector<AnimatorCall> AnimatorRecord::take() { return std::exchange(calls_, {}); }

nlohmann::json AnimatorRecord::toJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (const AnimatorCall& c : calls_) out.push_back(c.toJson());
  return out;
}

}  // namespace platform
