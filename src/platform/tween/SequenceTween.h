#pragma once
// SequenceTween: a timeline of member tweens, each placed at a time of its own.
//
// A member's place covers its delay and all its cycles. Members read their start
// values when the playhead reaches them (after their own delay), not when they are
// added, so a member that follows another on the same property starts where the
// first one ended. When the playhead jumps over several members in one step they
// are played in the order of their places, so each still starts from the previous end.
//
// The sequence owns its members: they live in the pool (their handles read as
// active) until they finish or the sequence ends. It counts as a tween of every
// target a member has still to move: it ends silently when one of them is gone,
// and killing the tweens of one of them kills the whole sequence.

#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform {

class SequenceTween final : public TweenCore {
 public:
  explicit SequenceTween(TweenPool& pool) : TweenCore(0), pool_(pool) {}

  // Places a member whose place begins at `at` seconds; the timeline grows to hold it.
  // The caller has checked that the member is free to join (not stepped, not nested).
  void place(TweenCore& member, double at);
  // Adds empty time at the end.
  void appendInterval(double seconds);
  // Where the timeline ends now, and where the item added last begins.
  double end() const { return duration_; }
  double lastPlacement() const { return lastPlacement_; }

  bool animates(const Object& target) const override;
  void releaseMembers(TweenPool& pool) override;
  bool loopable() const override { return false; }

 private:
  struct Member {
    TweenId id;
    double at;
    bool done = false;
  };
  bool targetsAlive() const override;
  void begin() override {}
  void render(double time, TweenCallbacks& fired) override;
  void finish(bool atStart, TweenCallbacks& fired) override;
  const char* what() const override { return "sequence"; }

  TweenPool& pool_;
  std::vector<Member> members_;  // in the order of their places; equal places in order added
  double lastPlacement_ = 0;
};

}  // namespace platform
