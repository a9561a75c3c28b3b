#pragma once
// Sequence: a handle to a timeline of tweens with one completion callback.
//
//   Sequence s = tweens.CreateSequence();
//   s.AppendInterval(0.08 * i);
//   s.Append(DOMove(coin, target, 0.7).SetEase(Ease::InOutQuad));
//   s.Join(DOScale(coin, 0.45f, 0.7).SetEase(Ease::InQuad));
//   s.OnComplete([] { ... });
//
// Build it before its first step (the next tween step of the frame); once it has
// been stepped, or has itself joined another sequence, it refuses changes with an
// error. A tween given to a sequence must be fresh: not stepped yet and in no other
// sequence; the sequence then steps it, and an endless one is played once (with a
// warning). Each member's place covers its delay and its cycles.

#include "platform/tween/Tween.h"

namespace platform {

class SequenceTween;

class Sequence : public Tween {
 public:
  Sequence() = default;  // none

  // Places the tween at the current end of the timeline.
  Sequence Append(const Tween& tween) const;
  // Places the tween where the item added last begins (an interval counts as an item).
  Sequence Join(const Tween& tween) const;
  // Places the tween `at` seconds into the timeline; the timeline grows to hold it.
  Sequence Insert(double at, const Tween& tween) const;
  // Adds empty time at the end of the timeline.
  Sequence AppendInterval(double seconds) const;

  Sequence SetDelay(double seconds) const { return with(Tween::SetDelay(seconds)); }
  Sequence SetUnscaledTime(bool unscaled = true) const { return with(Tween::SetUnscaledTime(unscaled)); }
  Sequence OnComplete(std::function<void()> callback) const { return with(Tween::OnComplete(std::move(callback))); }
  Sequence SetLink(Object& owner) const { return with(Tween::SetLink(owner)); }
  // A timeline has no curve or loops of its own; its members have theirs.
  Tween SetEase(Ease) const = delete;
  Tween SetLoops(int, LoopType) const = delete;

 private:
  friend class TweenManager;
  Sequence(std::weak_ptr<TweenPool> pool, TweenId id) : Tween(std::move(pool), id) {}
  Sequence with(const Tween&) const { return *this; }
  // The timeline, when it still takes changes; logs why not otherwise.
  SequenceTween* editable() const;
  // The member's state, when it may join; logs why not otherwise.
  TweenCore* joinable(const Tween& tween) const;
  Sequence place(const Tween& tween, double at, bool join) const;
};

}  // namespace platform
