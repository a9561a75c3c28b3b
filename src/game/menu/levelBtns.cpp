/*
 * Turns a press on a level button into the load of a play scene, passing the level number through
 * class-wide fields that outlive the button.
 */
#include "game/menu/levelBtns.h"

#include "game/menu/start.h"
#include "platform/object/Engine.h"

namespace kalameh {

void levelBtns::Awake() { levelbtn = levelbtn2 = 0; }

void levelBtns::Start() {
  levelbtn = levelbtn2 = 0;
  dastabandy = start::dastabandy;
  click = GetComponent<platform::Button>();
  if (platform::Button* button = click.get()) {
    // The listener holds a Ref, so a press arriving after this component is gone finds null and
    // does nothing.
    platform::Ref<levelBtns> self(this);
    button->onClick.AddListener([self] {
      if (levelBtns* b = self.get()) b->Press();
    });
  }
}

void levelBtns::Press() {
  levelbtn = levelbtn2 = Id;
  switch (dastabandy) {
    case 1: engine().scenes().LoadScene("game"); break;
    case 2: engine().scenes().LoadScene("game2"); break;
    case 3: engine().scenes().LoadScene("game3"); break;
    default: break;  // a level page reached without a category choice
  }
}

}  // namespace kalameh
