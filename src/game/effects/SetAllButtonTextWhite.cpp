/*
 * Start goes once through the components of all the engine's objects and restyles those that
 * dynamic_cast to platform::Text, passing over the others.
 */
#include "game/effects/SetAllButtonTextWhite.h"

#include "platform/object/Engine.h"
#include "platform/ui/Text.h"

namespace kalameh {

void SetAllButtonTextWhite::Start() {
  for (platform::GameObject* object : engine().allObjects())
    for (const auto& component : object->components())
      if (auto* text = dynamic_cast<platform::Text*>(component.get())) {
        text->setColor(platform::Color::White());
        text->setFontSize(fontSize);
      }
}

}  // namespace kalameh
