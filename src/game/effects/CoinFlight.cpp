/*
 * Checks a coin flight's setup, then builds each coin as a tween sequence that ends by destroying
 * it. Ready runs once per flight and prepares the layer; Spawn runs once per coin, asks EndPoint
 * where to send it and plays the sound last. The setup's plain pointers are used within the call,
 * while the completion callback, which outlives it, holds a Ref.
 */
#include "game/effects/CoinFlight.h"

#include "game/state/SaturatingAdd.h"
#include "platform/object/Engine.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Canvas.h"

namespace kalameh {

namespace {
constexpr double kPopSeconds = 0.18;
constexpr double kShrinkSeconds = 0.2;
constexpr float kRiseSpreadX = 25;
constexpr float kEndSpreadX = 20;
constexpr float kEndRiseY = 30;

void DrawAbove(platform::GameObject& object, std::int32_t order, bool takesPointer) {
  platform::Canvas* canvas = object.GetComponent<platform::Canvas>();
  // Only the layer is given a canvas when it has none; a coin without one is left as it is.
  if (!canvas && takesPointer) canvas = &object.AddComponent<platform::Canvas>();
  if (!canvas) return;
  canvas->setOverrideSorting(true);
  canvas->setSortingOrder(order);
  if (takesPointer) canvas->setPointerReceiver(true);
}
}  // namespace

bool CoinFlight::Ready(platform::Component& owner, const Setup& setup) {
  if (setup.soundFirst) PlaySound(setup);
  platform::Log& log = owner.engine().log();
  // Only the first gap is reported, in the order prefab, start, layer: with prefab and layer both
  // missing, the log shows noPrefab alone.
  const char* missing = !setup.prefab ? setup.noPrefab : !setup.start ? setup.noStart : !setup.layer ? setup.noLayer
                                                                                                  : nullptr;
  if (missing) {
    log.warning(missing);
    return false;
  }
  if (setup.sortingOrder) {
    setup.layer->SetAsLastSibling();
    DrawAbove(setup.layer->gameObject(), *setup.sortingOrder, true);
  }
  return true;
}

void CoinFlight::Spawn(platform::Component& owner, const Setup& setup) {
  if (!setup.prefab || !setup.start || !setup.layer) return;
  platform::Engine& engine = owner.engine();
  // Instantiate puts the copy last among the layer's children, drawn above them.
  platform::GameObject& coin = engine.Instantiate(*setup.prefab, &setup.layer->gameObject());
  if (setup.sortingOrder) {
    coin.transform().SetAsLastSibling();
    DrawAbove(coin, SaturatingAdd(*setup.sortingOrder, 1), false);
  }
  if (!coin.rectTransform()) {
    engine.Destroy(coin);
    return;
  }
  platform::Transform& t = coin.transform();
  const platform::Vec3 from = setup.start->position();
  t.setPosition(from);
  t.setLocalScale({0, 0, 0});
  const platform::Vec3 end = EndPoint(owner, setup, from);
  platform::Ref<platform::GameObject> flying(coin);
  // The three steps run in turn: with flyDuration 0.5 the flight takes 0.18 + 0.5 + 0.2 = 0.88 s.
  platform::TweenManager::of(owner)
      .CreateSequence()
      .Append(platform::DOScale(t, setup.scale, kPopSeconds).SetEase(platform::Ease::OutBack))
      .Append(platform::DOMove(t, end, setup.flyDuration).SetEase(platform::Ease::OutQuad))
      .Append(platform::DOScale(t, 0.0f, kShrinkSeconds).SetEase(platform::Ease::InBack))
      .OnComplete([flying] {
        // The coin may already be destroyed, or marked for it, by the time the sequence ends.
        if (platform::GameObject* c = flying.get(); c && !c->destroyRequested()) c->engine().Destroy(*c);
      });
  PlaySound(setup);
}

platform::Vec3 CoinFlight::EndPoint(platform::Component& owner, const Setup& setup, platform::Vec3 start) {
  platform::Random& random = *owner.engine().services().random;
  platform::Vec3 target;
  if (setup.target) {
    target = setup.target->position();
  } else {
    // Without a target the two sideways draws add up, to at most 45 from the start; with moveUp
    // 100 the coin ends 100 to 130 above it.
    const float riseX = random.Range(-kRiseSpreadX, kRiseSpreadX);
    target = start + platform::Vec3{riseX, setup.moveUp, 0};
  }
  // Drawn one after the other: x first, then y.
  const float endX = random.Range(-kEndSpreadX, kEndSpreadX);
  const float endY = random.Range(0.0f, kEndRiseY);
  return target + platform::Vec3{endX, endY, 0};
}

void CoinFlight::PlaySound(const Setup& setup) {
  // FromFields always passes a non-null clip address, so for its setups the test on the clip
  // itself is the one that decides.
  if (setup.source && setup.sound && *setup.sound) setup.source->PlayOneShot(*setup.sound);
}

}  // namespace kalameh
