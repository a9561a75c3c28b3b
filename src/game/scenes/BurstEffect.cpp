/*
 * Plays a one-shot burst when the component starts: the object grows from nothing, then shrinks
 * while it rises, and is destroyed at the end. Start reads the three registered fields once to
 * build the sequence, so later changes do not reach a running burst.
 */
#include "game/scenes/BurstEffect.h"

#include "platform/object/Engine.h"
#include "platform/object/TypeRegistry.h"
#include "platform/tween/TweenManager.h"

namespace kalameh {

void RegisterBurstEffect(platform::TypeRegistry& registry) {
  registry.add<BurstEffect>("BurstEffect")
      .base<platform::Behaviour>()
      .field("popDuration", &BurstEffect::popDuration)
      .field("fadeDuration", &BurstEffect::fadeDuration)
      .field("rise", &BurstEffect::rise);
}

void BurstEffect::Start() {
  platform::TweenManager& tweens = platform::TweenManager::of(*this);
  platform::Transform& spark = transform();
  const platform::Vec3 at = spark.localPosition();
  spark.setLocalScale({0, 0, 0});
  platform::Sequence burst = tweens.CreateSequence();
  burst.Append(tweens.Scale(spark, {1, 1, 1}, popDuration).SetEase(platform::Ease::OutBack));
  burst.Append(tweens.Scale(spark, {0, 0, 0}, fadeDuration).SetEase(platform::Ease::InQuad));
  // Join runs the rise alongside the shrinking, so the whole burst lasts popDuration plus one
  // fadeDuration.
  burst.Join(tweens.LocalMove(spark, {at.x, at.y + rise, at.z}, fadeDuration).SetEase(platform::Ease::OutQuad));
  platform::Ref<platform::GameObject> self = gameObject();
  burst.OnComplete([self] {
    if (platform::GameObject* spent = self.get()) spent->engine().Destroy(*spent);
  }).SetLink(gameObject());
}

}  // namespace kalameh
