#include "platform/services/FrameDelivery.h"

#include <cstdint>
#include <utility>

namespace platform {

namespace {

// Frame times are sums of frame steps; this keeps 600 steps of 1/60 s at 10 s.
constexpr double kTimeTolerance = 1e-9;

// One answer waiting in the engine's posted work. It posts itself again until it is
// due, so it always runs in step 2 and keeps its place among answers due with it.
struct Pending {
  Engine* engine;
  std::uint64_t dueFrame;
  double dueRealTime;
  Ref<Component> caller;
  std::function<void()> work;

  bool due() const {
    const Time& t = engine->time();
    return t.frameCount >= dueFrame && t.unscaledTime + kTimeTolerance >= dueRealTime;
  }
  void operator()() const {
    if (!due()) {
      engine->Post(*this);
      return;
    }
    if (caller) work();
  }
};

}  // namespace

void FrameDelivery::nextFrame(Ref<Component> caller, std::function<void()> work) {
  afterRealTime(0, std::move(caller), std::move(work));
}

void FrameDelivery::afterRealTime(double seconds, Ref<Component> caller, std::function<void()> work) {
  const Time& t = engine_.time();
  engine_.Post(Pending{&engine_, t.frameCount + 1, t.unscaledTime + seconds, std::move(caller), std::move(work)});
}

}  // namespace platform
