#pragma once
// LevelPageAnimation: the level buttons of a page pop in row by row, top row first.
//
// PlayAnimation runs before the first frame, whenever the object is shown, and on
// demand; each start cuts the running one short. At the end of the frame (when the
// layout has placed the buttons) it collects every Button on the object and below it,
// hidden ones included, groups them into rows by their anchored heights (buttons within
// rowTolerance of a row's first button belong to it), sets them all to startScale and
// grows row r back to scale 1 after rowDelay × r seconds. The tweens of a start that
// was cut short are killed by the next one, so every button restarts from startScale.

#include <string>
#include <vector>

#include "platform/routine/Behaviour.h"
#include "platform/ui/Button.h"

namespace kalameh {

class LevelPageAnimation : public platform::Behaviour {
 public:
  float rowDelay = 0.12f;
  float duration = 0.35f;
  float startScale = 0.5f;
  float rowTolerance = 20;

  // Restarts the pop-in of the page.
  void PlayAnimation();

  // The buttons grouped into rows as the pop-in does it: rows top first, each row by x.
  static std::vector<std::vector<platform::Button*>> GroupRows(std::vector<platform::Button*> buttons,
                                                               float rowTolerance);

  void OnEnable() override;
  void Start() override;

 private:
  platform::Routine PopIn();

  // The running pop-in, or the empty handle.
  platform::RoutineHandle popIn_;
};

}  // namespace kalameh
