#pragma once
// AnimatorRecord: every call made on every Animator of the engine, in the order made
// (`engine.system<AnimatorRecord>()`). Tests and the headless dump read it; the dump
// takes what came since its last take. The record only witnesses: what a call shows
// on screen is the work of the clips the scene attached.
//
// It is bounded: past kKept calls the oldest half goes, so a long run with no reader
// cannot grow it without end. A program with no reader (the desktop game) turns it off.

#include <cstddef>
#include <vector>

#include "platform/anim/AnimatorCall.h"
#include "platform/object/Engine.h"

namespace platform {

class AnimatorRecord final : public EngineSystem {
 public:
  explicit AnimatorRecord(Engine&) {}

  static constexpr std::size_t kKept = 10000;

  void add(AnimatorCall call);
  // Off: calls are not kept (nothing reads them). On at first.
  void setKeeping(bool keeping) { keeping_ = keeping; }
  bool keeping() const { return keeping_; }
  // Every call kept, oldest first.
  const std::vector<AnimatorCall>& calls() const { return calls_; }
  // Every call since the last take, oldest first; the record is empty afterwards.
  std::vector<AnimatorCall> take();
  // The calls kept, as an array of AnimatorCall::toJson().
  nlohmann::json toJson() const;
  void clear() { calls_.clear(); }

 private:
  std::vector<AnimatorCall> calls_;
  bool keeping_ = true;
};

}  // namespace platform
