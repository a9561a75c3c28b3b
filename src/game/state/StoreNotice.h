#pragma once
// StoreNotice: tells the player, once a run for each kind of trouble, that their saved
// game is not kept as it should be: the one found at start could not be used and a new
// one began, it can only be read, saving fails for now, or another copy of the game (a
// second browser tab) holds it. A small note that takes no
// presses and goes away by itself; play goes on beneath it.
//
// Every scene holds one; the trouble is read from the store every frame, so a save that
// fails in any scene is told in the scene where it happens.

#include <cstdint>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/routine/Behaviour.h"
#include "platform/services/Prefs.h"
#include "platform/ui/RtlText.h"

namespace kalameh {

class StoreNotice : public platform::Behaviour {
 public:
  // Seconds of real time a notice stays up.
  static constexpr double kShownSeconds = 5.0;

  // Forgets which notices the run has shown (the process start has shown none).
  static void ResetClassValues();
  // The text the player reads for a trouble; empty for none.
  static const char* TextFor(platform::PrefsTrouble trouble);

  // The note (hidden until a notice is up) and its text; either may be absent.
  platform::Ref<platform::GameObject> note;
  platform::Ref<platform::RtlText> text;

  void Start() override;
  void Update() override;

 private:
  void Show(platform::PrefsTrouble trouble);

  double shownFor_ = -1;  // seconds the current notice has been up; -1 when none is
  // One bit for each trouble already told this run.
  static inline std::uint32_t told_ = 0;
};

}  // namespace kalameh
