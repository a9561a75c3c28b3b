#pragma once
// BurstEffect: one spark of the burst that a win shows over the solved answer. The play
// controllers copy the hidden burst template eleven times in a row; each copy pops up,
// drifts upward while it shrinks away, and then removes its own object, so the copies
// made at every win never pile up in the scene.
//
// The motion starts at the copy's first frame (the template itself, hidden, never
// starts), and the removal is tied to the copy: a scene change drops both.

#include "platform/routine/Behaviour.h"

namespace platform {
class TypeRegistry;
}

namespace kalameh {

// Registers the spark's type, so the burst template can be copied (the game's type
// registration calls it).
void RegisterBurstEffect(platform::TypeRegistry& registry);

class BurstEffect : public platform::Behaviour {
 public:
  float popDuration = 0.22f;   // seconds: from nothing to full size
  float fadeDuration = 0.45f;  // seconds: drifting up while shrinking to nothing
  float rise = 70;             // layout units the spark drifts upward

  void Start() override;
};

}  // namespace kalameh
