#pragma once
// CoinFlight: the coins that fly from a claimed reward to the balance, shared by the
// day's missions and the reward calendar.
//
// Play spawns `count` coins, `delay` seconds of real time apart (the first at once).
// Each coin is a copy of the prefab, made last under the layer, placed at the start
// point at scale 0: it pops to `scale`, flies to its end point and shrinks away, then
// removes its object. The end point is the target point's position, or `moveUp` above
// the start with a random sideways spread of up to 25 when there is no target, then a
// random offset of up to 20 sideways and 30 upward; the draws come in that fixed order.
//
// The owner describes the flight with `CoinFlight::Setup coinFlight() const`, read at
// Play and again at every spawn, so a reference that is gone by then spawns nothing.
// The delayed spawns are tied to the owner: an owner destroyed first spawns no more.
// Main thread only.

#include <cstdint>
#include <optional>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/routine/Behaviour.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"

namespace kalameh {

class CoinFlight {
 public:
  struct Setup {
    platform::GameObject* prefab = nullptr;
    platform::Transform* start = nullptr;
    platform::Transform* target = nullptr;  // none: the coins rise by moveUp
    platform::Transform* layer = nullptr;
    const platform::AudioClip* sound = nullptr;
    platform::AudioSource* source = nullptr;
    std::int32_t count = 0;
    double delay = 0;  // seconds between two spawns
    float flyDuration = 0;
    float scale = 1;
    float moveUp = 0;
    // When set: the layer is raised above its siblings and drawn at this order, taking
    // pointer input, and each coin's own canvas one above it.
    std::optional<std::int32_t> sortingOrder;
    // The coin sound also plays once as the flight is asked for, before any check.
    bool soundFirst = false;
    // Logged as a warning when the prefab, start point or layer is missing.
    const char* noPrefab = "";
    const char* noStart = "";
    const char* noLayer = "";
  };

  // The setup from an owner's fields of the customary names (coinPrefab, coinStartPoint,
  // coinTargetPoint, coinAnimationLayer, coinSound, coinAudioSource, coinAnimationCount,
  // coinDelay, coinFlyDuration, coinScale, coinMoveUp); the rest stays at its default.
  template <class Owner>
  static Setup FromFields(const Owner& owner) {
    Setup flight;
    flight.prefab = owner.coinPrefab.get();
    flight.start = owner.coinStartPoint.get();
    flight.target = owner.coinTargetPoint.get();
    flight.layer = owner.coinAnimationLayer.get();
    flight.sound = &owner.coinSound;
    flight.source = owner.coinAudioSource.get();
    flight.count = owner.coinAnimationCount;
    flight.delay = static_cast<double>(owner.coinDelay);
    flight.flyDuration = owner.coinFlyDuration;
    flight.scale = owner.coinScale;
    flight.moveUp = owner.coinMoveUp;
    return flight;
  }

  template <class Owner>
  static void Play(Owner& owner) {
    const Setup setup = owner.coinFlight();
    if (!Ready(owner, setup)) return;
    platform::TweenManager& tweens = platform::TweenManager::of(owner);
    for (std::int32_t k = 0; k < setup.count; ++k)
      tweens
          .DelayedCall(
              k * setup.delay,
              [self = platform::Ref<Owner>(owner)] {
                if (Owner* o = self.get()) Spawn(*o, o->coinFlight());
              },
              /*unscaledTime=*/true)
          .SetLink(owner);
  }

  // One coin, now.
  static void Spawn(platform::Component& owner, const Setup& setup);

 private:
  // Plays the first sound, checks the references (logging what is missing) and
  // prepares the layer; false when no coin can fly.
  static bool Ready(platform::Component& owner, const Setup& setup);
  static platform::Vec3 EndPoint(platform::Component& owner, const Setup& setup, platform::Vec3 start);
  static void PlaySound(const Setup& setup);
};

}  // namespace kalameh
