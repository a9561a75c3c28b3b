#pragma once
// PressableTint: a button that cannot be pressed looks it. Every frame the button's own
// image shows its scene colour while the button is interactable and a greyed, half-faded
// copy of it while not, so a reward that is not yet due never looks like an offer.

#include "platform/object/Component.h"
#include "platform/ui/Color.h"

namespace platform {
class TypeRegistry;
}

namespace kalameh {

// Registers the tint's type (the game's type registration calls it).
void RegisterPressableTint(platform::TypeRegistry& registry);

class PressableTint : public platform::Component {
 public:
  // The colour of the image while the button can be pressed (its scene colour).
  platform::Color pressable{1, 1, 1, 1};

  // The greyed colour shown while the button cannot be pressed.
  static platform::Color Greyed(platform::Color c);

  void Awake() override;
  void Update() override;
};

}  // namespace kalameh
