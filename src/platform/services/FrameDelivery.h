#pragma once
// Hands the headless network's and ad network's answers to the main thread the way the
// real ones arrive: in step 2 of a later frame, never inside the call that asked, and
// not at all when the caller reads as none by then. Answers due in the same frame run
// in the order they were scheduled.
//
// The engine must outlive the answers it was given (it holds them until they run).

#include <functional>

#include "platform/object/Component.h"
#include "platform/object/Engine.h"
#include "platform/object/Ref.h"

namespace platform {

class FrameDelivery {
 public:
  explicit FrameDelivery(Engine& engine) : engine_(engine) {}

  // Runs work in step 2 of the frame after the current one; between frames, of the
  // frame after the last one that ran.
  void nextFrame(Ref<Component> caller, std::function<void()> work);
  // Runs work in step 2 of the first later frame whose real time is at least
  // `seconds` past the current frame's.
  void afterRealTime(double seconds, Ref<Component> caller, std::function<void()> work);

 private:
  Engine& engine_;
};

}  // namespace platform
