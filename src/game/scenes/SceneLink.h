#pragma once
// SceneLink: a control that leads to another scene (the level pages' way back to the
// menu, for instance), bound by its button as the operation "Load".

#include <string>

#include "platform/routine/Behaviour.h"

namespace kalameh {

class SceneLink : public platform::Behaviour {
 public:
  // The scene to load.
  std::string scene = "start";
  void Load();
};

}  // namespace kalameh
