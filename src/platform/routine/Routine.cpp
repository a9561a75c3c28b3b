/*
 * Gives a coroutine frame a single owner, which destroys it.
 */
#include "platform/routine/Routine.h"

#include <utility>

namespace platform {

Routine::Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  // Without this test a self-move would destroy the frame it should keep.
  if (this != &other) {
    reset();
    frame_ = std::exchange(other.frame_, {});
  }
  return *this;
}

Routine::~Routine() { reset(); }

void Routine::reset() {
  if (frame_) std::exchange(frame_, {}).destroy();
}

}  // namespace platform
