#pragma once
// Tween: a handle to one running tween, punch, sequence or delayed call.
//
// The engine owns the tween; the handle only names it. Once the tween has ended
// (completed, killed, or silently ended because its target is gone) the handle
// reads as none, for ever, even when a later tween reuses its place; every call on
// a none handle does nothing. Handles are cheap to copy and safe to keep in a
// component, a routine or a callback; one that outlives its engine reads as none.
//
// The setters return the handle, so settings chain as they do in the common 2D
// tweening libraries:
//   DOScale(*panel, {1, 1, 1}, 0.35).SetDelay(0.1).SetEase(Ease::OutBack).OnComplete([] { ... });
// Settings belong before the tween's first step (the next tween step of the frame);
// the ease and the completion callback may also change later. A tween that has
// joined a sequence keeps its delay and loops: its place in the timeline is fixed.

#include <functional>
#include <memory>
#include <optional>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenInfo.h"

namespace platform {

class Object;
class TweenCore;
class TweenPool;

class Tween {
 public:
  Tween() = default;  // none

  bool IsActive() const { return core() != nullptr; }
  explicit operator bool() const { return IsActive(); }

  // Seconds (of the tween's clock) before it starts; applies once, before the first cycle.
  Tween SetDelay(double seconds) const;
  // The curve; out-quad when never set.
  Tween SetEase(Ease ease) const;
  // The number of cycles (1 when never set); -1 loops without end and never completes.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // True: runs in real time, unaffected by the time scale. Members of a sequence
  // follow their sequence's clock.
  Tween SetUnscaledTime(bool unscaled = true) const;
  // Runs once, on the frame's main thread, when the tween completes; never when it is
  // killed or ends because its target is gone.
  Tween OnComplete(std::function<void()> callback) const;
  // The tween also ends silently once this object (a game object or a component) is
  // gone, like a tween whose target is gone; use it for callbacks that reach the object.
  Tween SetLink(Object& owner) const;
  // Stops the tween where it stands, without its completion callback. A member of a
  // sequence is stopped with its sequence, not on its own (refused with an error).
  void Kill() const;

  // What the tween is and how far it has got, or nothing when the handle reads none.
  std::optional<TweenInfo> Info() const;

 protected:
  friend class TweenManager;
  friend class Sequence;
  Tween(std::weak_ptr<TweenPool> pool, TweenId id) : pool_(std::move(pool)), id_(id) {}
  TweenCore* core() const;
  // Logs an error on the tween's engine.
  void refuse(const char* what) const;

  std::weak_ptr<TweenPool> pool_;
  TweenId id_;
};

}  // namespace platform
