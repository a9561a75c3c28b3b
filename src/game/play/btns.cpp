/*
 * Joins a letter key's button and label to the picture controller: taps send the stored letter,
 * and SetCharacter changes letter and label together.
 */
#include "game/play/btns.h"

#include "platform/object/Engine.h"
#include "platform/text/Utf.h"
#include "platform/ui/Label.h"
#include "game/play/gamemaneger.h"

namespace kalameh {

void btns::Start() {
  _btns = GetComponent<platform::Button>();
  if (platform::Button* button = _btns.get()) {
    // The listener asks a Ref at each tap instead of capturing this, so a tap after the key is
    // gone does nothing.
    platform::Ref<btns> self(this);
    button->onClick.AddListener([self] {
      if (btns* key = self.get()) key->sendChar();
    });
  }
}

void btns::sendChar() {
  if (gamemaneger* controller = engine().FindObjectOfType<gamemaneger>())
    controller->GetChar(Character, &gameObject());
}

void btns::SetCharacter(char16_t GetChar) {
  Character = GetChar;
  if (platform::Label* text = label()) text->setText(platform::ToUtf8(std::u16string(1, GetChar)));
}

platform::Label* btns::label() const {
  if (gameObject().childCount() == 0) return nullptr;
  return gameObject().child(0).GetComponent<platform::Label>();
}

}  // namespace kalameh
