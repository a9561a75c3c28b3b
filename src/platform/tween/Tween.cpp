/*
 * Turns calls on a handle into changes to the tween it names. Each call resolves the id afresh
 * through core(), so a handle whose tween or engine is gone does nothing and logs nothing. Values
 * that the running state could not handle are refused with an error, leaving the old setting in
 * place.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <string>

#include "platform/object/Engine.h"
#include "platform/services/Log.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenPool.h"

namespace platform {

TweenCore* Tween::core() const {
  std::shared_ptr<TweenPool> pool = pool_.lock();
  return pool ? pool->resolve(id_) : nullptr;
}

void Tween::refuse(const char* what) const {
  if (std::shared_ptr<TweenPool> pool = pool_.lock()) pool->engine().log().error(std::string("Tween: ") + what);
}

Tween Tween::SetDelay(double seconds) const {
  TweenCore* c = core();
  if (!c) return *this;
  if (!std::isfinite(seconds) || seconds < 0)
    refuse("a delay must be a finite number of seconds, at least 0; the delay stays as it was");
  else if (c->nested())
    refuse("the delay of a tween in a sequence is fixed when it joins; the delay stays as it was");
  else
    c->setDelay(seconds);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenCore* c = core()) c->setEase(ease);
  return *this;
}

// Any negative count means endless to TweenCore, so only -1 is let through. The loopable test also
// matters for a plain Tween that names a sequence, such as the one DelayedCall returns.
Tween Tween::SetLoops(int loops, LoopType type) const {
  TweenCore* c = core();
  if (!c) return *this;
  if (loops == 0 || loops < -1)
    refuse("loops must be -1 (without end) or at least 1; the loops stay as they were");
  else if (!c->loopable())
    refuse("a sequence does not loop; its members may");
  else if (c->nested())
    refuse("the loops of a tween in a sequence are fixed when it joins; the loops stay as they were");
  else
    c->setLoops(loops, type);
  return *this;
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
  if (TweenCore* c = core()) c->setUnscaledTime(unscaled);
  return *this;
}

// A second call replaces the first callback; they do not add up.
Tween Tween::OnComplete(std::function<void()> callback) const {
  if (TweenCore* c = core()) c->setOnComplete(std::move(callback));
  return *this;
}

// Linking a member ties the whole sequence to the object, since the sequence checks that its
// unfinished members are alive.
Tween Tween::SetLink(Object& owner) const {
  if (TweenCore* c = core()) c->setLink(owner);
  return *this;
}

void Tween::Kill() const {
  TweenCore* c = core();
  if (!c) return;
  if (c->nested()) {
    refuse("a tween in a sequence is killed with its sequence, not on its own; it goes on");
    return;
  }
  // core() has just found the tween through this pool, so the lock is not tested again.
  pool_.lock()->free(id_);
}

std::optional<TweenInfo> Tween::Info() const {
  if (TweenCore* c = core()) return c->info();
  return std::nullopt;
}

}  // namespace platform
