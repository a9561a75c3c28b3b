#pragma once
// emtiyazmanager: the coin purse and the coin counter on screen.
//
// The balance is one class-wide value for the whole run, mirrored under "myEmtiyaz".
// The first counter that starts loads it from the store (writing 20 on the very first
// run); every counter shows it again on every frame, so a change made anywhere shows
// without a notification. A scene may hold several counters; all show the same balance.

#include <cstdint>

#include "platform/routine/Behaviour.h"
#include "platform/ui/Label.h"

namespace kalameh {

class emtiyazmanager : public platform::Behaviour {
 public:
  // The coin balance (20 at process start).
  static inline std::int32_t emtiyaz = 20;
  // The hammer count (12 at process start); the picture controller sets it to 5 at
  // every level start.
  static inline std::int32_t chakoshTedad = 12;

  // Puts the class-wide values back to their process-start values.
  static void ResetClassValues();
  // A coin change: adds amount to the balance (stopping at the 32-bit limits), writes
  // the balance under "myEmtiyaz" and, unless told otherwise, saves the store. Reaches
  // the store of the current engine; with no engine or no store it only changes the
  // balance in memory.
  static void AddCoins(std::int32_t amount, bool save = true);

  // The label that shows the balance; may be absent.
  platform::Ref<platform::Label> emtiyaz_text;

  void Start() override;
  void Update() override;

 private:
  void Refresh();
};

}  // namespace kalameh
