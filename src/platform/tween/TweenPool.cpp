/*
 * Stores tweens in reusable slots and finds them by index plus generation. add fills a slot and
 * stamps its id on the core, resolve checks both numbers, and free raises the generation so that
 * ids taken earlier stop matching.
 */
#include "platform/tween/TweenPool.h"

namespace platform {

TweenCore& TweenPool::add(std::unique_ptr<TweenCore> core) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  core->setId(TweenId{index, slot.generation});
  slot.core = std::move(core);
  ++live_;
  return *slot.core;
}

TweenCore* TweenPool::resolve(TweenId id) const {
  // Index 0 is refused, so free can't put slot 0 on the free list and add never hands it out.
  if (id.index == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.core.get() : nullptr;
}

void TweenPool::free(TweenId id) {
  if (!resolve(id)) return;
  Slot& slot = slots_[id.index];
  // Out of the slot first: whatever the core's end sets off sees it as ended already.
  std::unique_ptr<TweenCore> core = std::move(slot.core);
  ++slot.generation;
  freeSlots_.push_back(id.index);
  --live_;
  core->releaseMembers(*this);
}

}  // namespace platform
