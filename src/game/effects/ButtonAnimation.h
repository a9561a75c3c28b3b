#pragma once
// ButtonAnimation: makes its button bounce at every press.
//
// When created it takes the Button of its own object and adds Anim to its run-time
// press listeners (the scene's bindings stay) — unless the scene has bound Anim on that
// button itself, which places the bounce among the press's handlers (before one that
// kills it, say) and must not bounce twice. A bounce grows the object to upScale in
// 0.1 s and shrinks it to scale 1 in the next 0.1 s, on the tweening library's default
// curve, so it ends at 1 whatever the scale was before. A press during a bounce starts
// two more tweens on top of the running ones; the ones made last show.

#include "platform/object/Ref.h"
#include "platform/object/Vec.h"
#include "platform/routine/Behaviour.h"
#include "platform/ui/Button.h"

namespace kalameh {

class ButtonAnimation : public platform::Behaviour {
 public:
  static constexpr double kHalfBounce = 0.1;

  platform::Ref<platform::Button> btn;
  platform::Vec3 upScale{1.2f, 1.2f, 1};

  // Plays one bounce.
  void Anim();

  void Awake() override;

 private:
  bool boundByScene(const platform::Button& button) const;
};

}  // namespace kalameh
