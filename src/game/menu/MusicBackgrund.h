#pragma once
// MusicBackgrund: the one music object of the whole run.
//
// The first music object created registers itself in the class-wide instance and
// survives every scene load; the music its sound player started (a scene setting:
// looping, played on start) plays on without a restart. A music object created later
// (each load of a scene that holds one) destroys itself at once, before its player
// starts, so there is never a second one.

#include "platform/object/Ref.h"
#include "platform/routine/Behaviour.h"

namespace kalameh {

class MusicBackgrund : public platform::Behaviour {
 public:
  // The live music object, or none before the first one is created.
  static inline platform::Ref<MusicBackgrund> instance;

  void Awake() override;
};

}  // namespace kalameh
