#include "app/BackControl.h"

#include <utility>

#include "app/KeyboardTaps.h"
#include "app/OpenPanel.h"
#include "platform/object/Component.h"
#include "platform/object/Engine.h"
#include "platform/object/TypeInfo.h"
#include "platform/ui/Button.h"

namespace kalameh {

BackControl::Outcome BackControl::GoBack(platform::Engine& engine) {
  if (platform::Button* close = OpenPanel::TopmostClose(engine)) {
    close->Press();
    return Outcome::ClosedPanel;
  }
  return PressSceneBack(engine) ? Outcome::WentBack : Outcome::Stayed;
}

// It presses that control, so everything the scene binds to it happens too (the banner
// goes with the player); a scene whose back control is not a button is called directly.
bool BackControl::PressSceneBack(platform::Engine& engine) {
  if (platform::Button* back = desktop::KeyboardTaps::BackControl(engine)) {
    back->Press();
    return true;
  }
  static const std::pair<const char*, const char*> kBackControls[] = {
      {"gamemaneger", "shafhaStart"}, {"gamemaneger3", "shafhaStart"}, {"SceneLink", "Load"}};
  for (const auto& [type, operation] : kBackControls)
    for (platform::Component* c : engine.FindComponentsByTypeName(type))
      if (const platform::Operation* op = c->typeInfo()->findOperation(operation); op && !op->takesInt) {
        op->call(*c, 0);
        return true;
      }
  return false;
}

}  // namespace kalameh
