#pragma once
// TweenManager: the engine's tweening system. It owns every tween, punch, sequence
// and delayed call of its engine and steps them once per frame, in the frame's tween
// stage (after routines, before the end of the frame).
//
//   auto& tweens = engine.system<TweenManager>();   // or TweenManager::of(component)
//   tweens.Scale(panel, {1, 1, 1}, 0.35).SetEase(Ease::OutBack);
//
// Stepping: each step advances every tween by that frame's game time (deltaTime), or
// by its real time (unscaledDeltaTime) for a tween set to unscaled time. A tween made
// outside the tween stage (in Update, a routine, a test between frames) is first
// advanced in the next tween stage; one made inside a tween callback waits for the
// next step. Tweens on one property are applied in the order they were made, so the
// one made last shows. A completed tween sets exactly its end value, then its
// completion callback runs; a tween whose target (or linked object) is gone ends
// silently at the next step, without it.
//
// Targets are held as generation-checked references: nothing dangles, whatever is
// destroyed. Durations and delays are seconds; bad ones (negative, not finite) are
// logged as errors and taken as 0. Main-thread only.

#include <functional>
#include <memory>
#include <vector>

#include "platform/object/Engine.h"
#include "platform/object/Vec.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenInfo.h"

namespace platform {

class TweenCore;
class TweenPool;

class TweenManager final : public EngineSystem {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The tween system of the engine that owns this component.
  static TweenManager& of(const Component& component);

  // --- tweens of one property of one target, from its value when the tween starts ---
  Tween Scale(Transform& target, Vec3 end, double duration);
  Tween LocalMove(Transform& target, Vec3 end, double duration);
  Tween Move(Transform& target, Vec3 endWorld, double duration);
  Tween AnchorPos(RectTransform& target, Vec2 end, double duration);
  // About z, in degrees, the shortest way round; the exact end angle is set at completion.
  Tween LocalRotate(Transform& target, float endDegrees, double duration);
  // A damped oscillation of the local scale around its start value (see PunchTween.h).
  Tween PunchScale(Transform& target, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);

  // --- timelines and timers ---
  Sequence CreateSequence();
  // Calls `callback` once, `seconds` from now (real time when unscaledTime). Link it
  // (SetLink) to the object the callback reaches, so it is dropped with that object.
  Tween DelayedCall(double seconds, std::function<void()> callback, bool unscaledTime = false);

  // --- killing and looking ---
  // Stops every tween of the target where it stands, without completion callbacks
  // (a sequence with a member still to move it, whole). Returns how many stopped.
  int Kill(const Transform& target);
  bool IsTweening(const Transform& target) const;
  // The running tweens of the target, in the order they were made.
  std::vector<TweenInfo> TweensOf(const Transform& target) const;
  // How many tweens are running (members of sequences included).
  std::size_t activeCount() const;

  // Advances every running tween by one frame; the engine calls it in its tween stage.
  void step();

 private:
  Tween adopt(std::unique_ptr<TweenCore> core);
  // The same, for a tween of target, which is marked as tweened from now on.
  Tween adopt(std::unique_ptr<TweenCore> core, Transform& target);
  double checkedSeconds(double seconds, const char* what) const;
  void stepOne(TweenId id);
  void promotePending();
  // The top-level tweens (not members of a sequence) still running, in the order made.
  std::vector<TweenCore*> running() const;

  Engine& engine_;
  std::shared_ptr<TweenPool> pool_;
  std::vector<TweenId> order_;    // stepped, in the order made
  std::vector<TweenId> pending_;  // made since the last step began; stepped from the next one
  int hookId_ = 0;
};

}  // namespace platform
