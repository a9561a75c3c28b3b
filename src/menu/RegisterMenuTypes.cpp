/*
 * Registers the menu's component types by name, together with readers and resets for their
 * class-wide choices. Those statics outlive a scene, so the resets are what return them to their
 * starting state.
 */
#include "menu/RegisterMenuTypes.h"

#include "menu/levelBtns.h"
#include "menu/start.h"
#include "platform/object/ClassValues.h"
#include "platform/object/TypeRegistry.h"

namespace kalameh {

namespace {

void RegisterClassValues() {
  platform::ClassValues& values = platform::ClassValues::instance();
  values.add("start.dastabandy", [] { return start::dastabandy; });
  values.add("levelBtns.dastabandy", [] { return levelBtns::dastabandy; });
  values.add("levelBtns.levelbtn", [] { return levelBtns::levelbtn; });
  values.add("levelBtns.levelbtn2", [] { return levelBtns::levelbtn2; });
  values.addReset("start", [] { start::dastabandy = 0; });
  // A leftover level number would make play open that level instead of the saved frontier.
  values.addReset("levelBtns", [] { levelBtns::dastabandy = levelBtns::levelbtn = levelBtns::levelbtn2 = 0; });
}

}  // namespace

void RegisterMenuTypes() {
  platform::TypeRegistry& registry = platform::TypeRegistry::instance();
  registry.add<start>("start");
  registry.add<levelBtns>("levelBtns");
  RegisterClassValues();
}

}  // namespace kalameh
