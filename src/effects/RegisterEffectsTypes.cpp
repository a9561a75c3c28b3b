/*
 * Registers two effect components with the shared type registry, tying string names to member
 * pointers; the strings are separate from the C++ identifiers, so renaming a member does not
 * change them.
 */
#include "effects/RegisterEffectsTypes.h"

#include "effects/ButtonAnimation.h"
#include "effects/SetAllButtonTextWhite.h"
#include "platform/object/TypeRegistry.h"

namespace kalameh {

void RegisterEffectsTypes() {
  platform::TypeRegistry& registry = platform::TypeRegistry::instance();
  registry.add<ButtonAnimation>("ButtonAnimation")
      .op("Anim", &ButtonAnimation::Anim)
      .field("upScale", &ButtonAnimation::upScale)
      .ref(&ButtonAnimation::btn);
  registry.add<SetAllButtonTextWhite>("SetAllButtonTextWhite").field("fontSize", &SetAllButtonTextWhite::fontSize);
}

}  // namespace kalameh
