#include "app/BackControl.h"

#include <utility>

#include "platform/object/Component.h"
#include "platform/object/Engine.h"
#include "platform/object/TypeInfo.h"

namespace kalameh {

void BackControl::GoBack(platform::Engine& engine) {
  static const std::pair<const char*, const char*> kBackControls[] = {
      {"gamemaneger", "shafhaStart"}, {"gamemaneger3", "shafhaStart"}, {"SceneLink", "Load"}};
  for (const auto& [type, operation] : kBackControls)
    for (platform::Component* c : engine.FindComponentsByTypeName(type))
      if (const platform::Operation* op = c->typeInfo()->findOperation(operation); op && !op->takesInt) {
        op->call(*c, 0);
        return;
      }
}

}  // namespace kalameh
