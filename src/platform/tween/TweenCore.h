#pragma once
// TweenCore: the running state of one tween, punch or sequence, owned by the engine's
// TweenPool. Game code never holds one; it holds a Tween or Sequence handle.
//
// Time model: a tween advances by the frame's time; its clock starts at 0 when it is
// first stepped. Until its delay has passed it changes nothing. When the delay has
// passed it reads its start value (begin) and then plays `loops` cycles of `duration`
// seconds each; the delay applies once, before the first cycle. A finite tween whose
// cycles have all played sets its exact final value and reports completion; an
// endless one (loops = -1) never completes.
//
// advance and seek never call game code: completion callbacks are collected in
// `fired` and run by the caller afterwards, so a callback may kill or create any
// tween, this one included, without disturbing the walk.

#include <functional>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenInfo.h"

namespace platform {

class TweenPool;

enum class TweenProgress { Running, Completed };
using TweenCallbacks = std::vector<std::function<void()>>;

class TweenCore {
 public:
  // Times closer than this (seconds) count as equal, so that a sum of frame times
  // that lands on a duration completes in that frame, not one frame late.
  static constexpr double kTimeEpsilon = 1e-9;

  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // --- settings (the pool's owner validates them) ---
  void setDelay(double seconds) { delay_ = seconds; }
  void setEase(Ease ease) { ease_ = ease; }
  void setLoops(int loops, LoopType type) { loops_ = loops, loopType_ = type; }
  void setUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
  void setOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
  // The tween ends silently once this object is gone, as if it were its target.
  void setLink(Object& object);

  double delay() const { return delay_; }
  double duration() const { return duration_; }
  int loops() const { return loops_; }
  bool endless() const { return loops_ < 0; }
  bool unscaledTime() const { return unscaled_; }
  // The delay and every cycle; infinity for an endless tween.
  double fullDuration() const;

  // --- state ---
  TweenId id() const { return id_; }
  void setId(TweenId id) { id_ = id; }
  // True once the tween belongs to a sequence, which then steps it.
  bool nested() const { return nested_; }
  void setNested() { nested_ = true; }
  // True once the tween has been stepped at least once.
  bool stepped() const { return stepped_; }

  // Moves the clock on by dt seconds.
  TweenProgress advance(double dt, TweenCallbacks& fired);
  // Moves the clock to `time` seconds after the tween's own zero (never backwards).
  TweenProgress seek(double time, TweenCallbacks& fired);

  // False once the link or any target still animated is gone: the tween must end silently.
  bool alive() const;
  // Whether the tween (a sequence: any member still to finish) moves this target.
  virtual bool animates(const Object& target) const = 0;
  TweenInfo info() const;
  // Whether cycles may repeat (a sequence's members are played once).
  virtual bool loopable() const { return true; }
  // Frees what the tween owns in the pool (a sequence's members) when it ends.
  virtual void releaseMembers(TweenPool&) {}

 protected:
  explicit TweenCore(double duration) : duration_(duration) {}
  virtual bool targetsAlive() const = 0;
  // Reads the start value(s); called once, when the delay has passed.
  virtual void begin() = 0;
  // Shows the state at `time` seconds into one forward cycle (0 .. duration).
  virtual void render(double time, TweenCallbacks& fired) = 0;
  // Sets the exact final value: the start value when the last cycle ran backwards.
  virtual void finish(bool atStart, TweenCallbacks& fired) = 0;
  virtual const char* what() const = 0;

  // The curve's progress at `time` seconds into a cycle.
  double progress(double time) const;
  Ease ease() const { return ease_; }
  double duration_;

 private:
  double cycleTime(double run) const;
  bool lastCycleBackwards() const;

  TweenId id_;
  double delay_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  std::function<void()> onComplete_;
  RefBase link_;
  bool hasLink_ = false;
  bool nested_ = false;
  bool stepped_ = false;
  bool begun_ = false;
  double elapsed_ = 0;
};

}  // namespace platform
