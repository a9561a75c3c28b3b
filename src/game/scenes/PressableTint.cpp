/*
 * Keeps the image's scene colour once in Awake; Update works each frame from that kept copy, not
 * from the colour now showing, so the greying does not build up frame after frame.
 */
#include "game/scenes/PressableTint.h"

#include "platform/object/GameObject.h"
#include "platform/object/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace kalameh {

void RegisterPressableTint(platform::TypeRegistry& registry) { registry.add<PressableTint>("PressableTint"); }

platform::Color PressableTint::Greyed(platform::Color c) {
  // Halfway to a mid grey, and half transparent over the panel.
  const float grey = 0.45f;
  // Opaque white becomes 0.725 in each channel at alpha 0.5; opaque black becomes 0.225.
  return {(c.r + grey) / 2, (c.g + grey) / 2, (c.b + grey) / 2, c.a * 0.5f};
}

void PressableTint::Awake() {
  if (const auto* image = gameObject().GetComponent<platform::Image>()) pressable = image->color();
}

void PressableTint::Update() {
  auto* image = gameObject().GetComponent<platform::Image>();
  const auto* button = gameObject().GetComponent<platform::Button>();
  if (!image || !button) return;
  image->setColor(button->interactable() ? pressable : Greyed(pressable));
}

}  // namespace kalameh
