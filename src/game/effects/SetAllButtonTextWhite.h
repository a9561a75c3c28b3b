#pragma once
// SetAllButtonTextWhite: before the first frame, every plain text label of the loaded
// scenes, shown or hidden, turns opaque white and takes fontSize. The right-to-left
// labels of the Persian titles are another kind and keep their look; a text created
// afterwards is not touched.

#include <cstdint>

#include "platform/routine/Behaviour.h"

namespace kalameh {

class SetAllButtonTextWhite : public platform::Behaviour {
 public:
  std::int32_t fontSize = 137;

  void Start() override;
};

}  // namespace kalameh
