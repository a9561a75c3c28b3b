#pragma once
// TweenPool: owns the running state of every tween of one engine, in generation-checked
// slots, so a handle taken earlier reads as none once its tween has ended.
//
// Main-thread only, like the rest of the engine. Handles hold it through a weak
// pointer, so a handle that outlives its engine reads as none too.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenId.h"

namespace platform {

class Engine;

class TweenPool {
 public:
  explicit TweenPool(Engine& engine) : engine_(engine) {}
  TweenPool(const TweenPool&) = delete;
  TweenPool& operator=(const TweenPool&) = delete;

  // Takes ownership; the core learns its id.
  TweenCore& add(std::unique_ptr<TweenCore> core);
  // The tween with this id, or nullptr once it has ended.
  TweenCore* resolve(TweenId id) const;
  // Ends the tween at once, without callbacks, with whatever it owns (a sequence's
  // members). Safe to call for an id that has already ended.
  void free(TweenId id);
  std::size_t liveCount() const { return live_; }
  Engine& engine() const { return engine_; }

 private:
  struct Slot {
    std::unique_ptr<TweenCore> core;
    std::uint32_t generation = 1;
  };
  Engine& engine_;
  std::vector<Slot> slots_ = std::vector<Slot>(1);  // slot 0 stands for "none"
  std::vector<std::uint32_t> freeSlots_;
  std::size_t live_ = 0;
};

}  // namespace platform
