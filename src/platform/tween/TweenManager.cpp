/*
 * Creates the tweens of one engine, advances them once per frame and ends them. A factory call
 * puts the new core in the shared pool and its id in `pending_`; the next step moves that id to
 * `order_`, and from then on each step advances it until it ends. The two lists hold only ids and
 * the pool owns the state, so every walk resolves an id before use and passes over those that have
 * ended. Ending a tween frees its pool slot at once, while its id stays listed until a step drops
 * it.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/services/Log.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/SequenceTween.h"
#include "platform/tween/TweenPool.h"

namespace platform {

TweenManager::TweenManager(Engine& engine) : engine_(engine), pool_(std::make_shared<TweenPool>(engine)) {
  hookId_ = engine_.addStageHook(FrameStage::Tweens, [this] { step(); });
}

// The hook captures `this`, so it must not outlive the manager.
TweenManager::~TweenManager() { engine_.removeStageHook(hookId_); }

TweenManager& TweenManager::of(const Component& component) { return component.engine().system<TweenManager>(); }

// Zero passes; NaN, infinities and negatives are logged and become 0, so a call with a duration of
// -0.5 still yields a tween.
double TweenManager::checkedSeconds(double seconds, const char* what) const {
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  engine_.log().error(std::string("Tween: ") + what + " must be a finite number of seconds, at least 0; 0 is used");
  return 0;
}

Tween TweenManager::adopt(std::unique_ptr<TweenCore> core, Transform& target) {
  // Kill and IsTweening return early for a transform without this mark, so a tween adopted without
  // it would be missed by both.
  target.markTweened();
  return adopt(std::move(core));
}

Tween TweenManager::adopt(std::unique_ptr<TweenCore> core) {
  TweenCore& added = pool_->add(std::move(core));
  pending_.push_back(added.id());
  return Tween(pool_, added.id());
}

Tween TweenManager::Scale(Transform& target, Vec3 end, double duration) {
  double d = checkedSeconds(duration, "a duration");
  return adopt(std::make_unique<PropertyTween>(target, TweenProperty::LocalScale, end, d), target);
}

Tween TweenManager::LocalMove(Transform& target, Vec3 end, double duration) {
  double d = checkedSeconds(duration, "a duration");
  return adopt(std::make_unique<PropertyTween>(target, TweenProperty::LocalPosition, end, d), target);
}

Tween TweenManager::Move(Transform& target, Vec3 endWorld, double duration) {
  double d = checkedSeconds(duration, "a duration");
  return adopt(std::make_unique<PropertyTween>(target, TweenProperty::Position, endWorld, d), target);
}

Tween TweenManager::AnchorPos(RectTransform& target, Vec2 end, double duration) {
  double d = checkedSeconds(duration, "a duration");
  return adopt(std::make_unique<PropertyTween>(target, TweenProperty::AnchoredPosition, Vec3{end.x, end.y, 0}, d),
               target);
}

Tween TweenManager::LocalRotate(Transform& target, float endDegrees, double duration) {
  double d = checkedSeconds(duration, "a duration");
  return adopt(std::make_unique<PropertyTween>(target, TweenProperty::LocalRotation, Vec3{endDegrees, 0, 0}, d),
               target);
}

Tween TweenManager::PunchScale(Transform& target, Vec3 punch, double duration, int vibrato, float elasticity) {
  double d = checkedSeconds(duration, "a duration");
  // NaN would survive an ordinary range limit, so it is replaced here by 1, the declared default.
  double e = std::isnan(elasticity) ? 1.0 : elasticity;
  return adopt(std::make_unique<PunchTween>(target, punch, d, vibrato, e), target);
}

Sequence TweenManager::CreateSequence() {
  Tween made = adopt(std::make_unique<SequenceTween>(*pool_));
  return Sequence(pool_, made.id_);
}

Tween TweenManager::DelayedCall(double seconds, std::function<void()> callback, bool unscaledTime) {
  double d = checkedSeconds(seconds, "a delayed call's wait");
  // The timer is a sequence without members: its timeline is just the interval, and reaching its
  // end completes it. With a wait of 0.5 and frames of 0.2 seconds, the callback runs in the third
  // step, at 0.6.
  return CreateSequence().AppendInterval(d).OnComplete(std::move(callback)).SetUnscaledTime(unscaledTime);
}

// ---------------------------------------------------------------- stepping

void TweenManager::step() {
  // Promotion comes before the copy, so tweens made since the last step join this walk, while
  // those made by its callbacks land in `pending_` and wait.
  promotePending();
  std::vector<TweenId> walk = order_;  // callbacks may kill or make tweens meanwhile
  for (TweenId id : walk) stepOne(id);
  std::erase_if(order_, [this](TweenId id) { return pool_->resolve(id) == nullptr; });
}

void TweenManager::promotePending() {
  for (TweenId id : pending_) {
    TweenCore* core = pool_->resolve(id);
    // A tween that joined a sequence after it was made is dropped here, because its sequence
    // advances it; listing it too would move its clock twice.
    if (core && !core->nested()) order_.push_back(id);
  }
  pending_.clear();
}

void TweenManager::stepOne(TweenId id) {
  TweenCore* core = pool_->resolve(id);
  if (!core) return;
  // Checked before advancing, since a tween reads and writes its target as it runs.
  if (!core->alive()) {
    pool_->free(id);
    return;
  }
  const Time& time = engine_.time();
  TweenCallbacks fired;
  TweenProgress progress = core->advance(core->unscaledTime() ? time.unscaledDeltaTime : time.deltaTime, fired);
  // Freed before the callbacks run, so the tween's handle already reads as none inside them.
  // `core` must not be used from here on, as a callback may also free a tween that is still
  // running.
  if (progress == TweenProgress::Completed) pool_->free(id);
  for (auto& callback : fired) callback();
}

// ---------------------------------------------------------------- killing and looking

std::vector<TweenCore*> TweenManager::running() const {
  std::vector<TweenCore*> out;
  // New ids join `order_` only at its back, so reading it before `pending_` gives the order of
  // creation.
  for (const auto* list : {&order_, &pending_})
    for (TweenId id : *list)
      if (TweenCore* core = pool_->resolve(id); core && !core->nested()) out.push_back(core);
  return out;
}

int TweenManager::Kill(const Transform& target) {
  // Freeing a tween leaves the id lists as they are (its id reads as gone), so they are
  // walked in place, up to their length when the kill began: a page that kills the
  // tweens of each of its many buttons makes no list per button.
  int killed = 0;
  if (!target.everTweened()) return killed;
  for (const auto* list : {&order_, &pending_})
    for (std::size_t i = 0, n = list->size(); i < n; ++i) {
      const TweenId id = (*list)[i];
      TweenCore* core = pool_->resolve(id);
      // A member is passed over because its sequence answers for it through `animates`. A sequence
      // with three members moving the target is thus freed whole and adds 1 to the count, not 3.
      if (!core || core->nested() || !core->animates(target)) continue;
      pool_->free(id);
      ++killed;
    }
  return killed;
}

bool TweenManager::IsTweening(const Transform& target) const {
  if (!target.everTweened()) return false;
  for (const auto* list : {&order_, &pending_})
    for (TweenId id : *list)
      if (TweenCore* core = pool_->resolve(id); core && !core->nested() && core->animates(target)) return true;
  return false;
}

std::vector<TweenInfo> TweenManager::TweensOf(const Transform& target) const {
  std::vector<TweenInfo> out;
  // A sequence that moves the target contributes one entry describing its whole timeline.
  for (TweenCore* core : running())
    if (core->animates(target)) out.push_back(core->info());
  return out;
}

std::size_t TweenManager::activeCount() const { return pool_->liveCount(); }

}  // namespace platform
