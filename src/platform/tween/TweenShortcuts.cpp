/*
 * Free functions that find the TweenManager of the target's own engine through TweenManager::of
 * and pass the call on, so that manager creates, steps and kills the tweens. They keep no state of
 * their own, and what they return is the manager's own result.
 */
#include "platform/tween/TweenShortcuts.h"

namespace platform {

Tween DOScale(Transform& target, Vec3 end, double duration) {
  return TweenManager::of(target).Scale(target, end, duration);
}

// One number serves all three axes, z included: an end of 1.5 becomes {1.5, 1.5, 1.5}.
Tween DOScale(Transform& target, float end, double duration) { return DOScale(target, Vec3{end, end, end}, duration); }

Tween DOLocalMove(Transform& target, Vec3 end, double duration) {
  return TweenManager::of(target).LocalMove(target, end, duration);
}

Tween DOMove(Transform& target, Vec3 endWorld, double duration) {
  return TweenManager::of(target).Move(target, endWorld, duration);
}

Tween DOAnchorPos(RectTransform& target, Vec2 end, double duration) {
  return TweenManager::of(target).AnchorPos(target, end, duration);
}

Tween DOLocalRotate(Transform& target, float endDegrees, double duration) {
  return TweenManager::of(target).LocalRotate(target, endDegrees, duration);
}

Tween DOPunchScale(Transform& target, Vec3 punch, double duration, int vibrato, float elasticity) {
  return TweenManager::of(target).PunchScale(target, punch, duration, vibrato, elasticity);
}

int DOKill(const Transform& target) { return TweenManager::of(target).Kill(target); }

}  // namespace platform
