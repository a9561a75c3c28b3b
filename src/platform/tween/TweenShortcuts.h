#pragma once
// Shortcuts that start a tween on a transform through its own engine's TweenManager,
// named as the common 2D tweening libraries name them, so game code reads
//   DOScale(*mainPanel, panelScale, panelDuration).SetEase(Ease::OutBack);
//   DOKill(*mainPanel);
// The transform must belong to an object of a live engine (any object does).

#include "platform/object/RectTransform.h"
#include "platform/tween/TweenManager.h"

namespace platform {

Tween DOScale(Transform& target, Vec3 end, double duration);
// The same end value on all three axes.
Tween DOScale(Transform& target, float end, double duration);
Tween DOLocalMove(Transform& target, Vec3 end, double duration);
Tween DOMove(Transform& target, Vec3 endWorld, double duration);
Tween DOAnchorPos(RectTransform& target, Vec2 end, double duration);
// About z, in degrees, the shortest way round.
Tween DOLocalRotate(Transform& target, float endDegrees, double duration);
Tween DOPunchScale(Transform& target, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
// Stops every tween of the target where it stands, without callbacks; returns how many.
int DOKill(const Transform& target);

}  // namespace platform
