/*
 * Turns a tap on a letter key into a GetChar call on the controller found at that moment; no
 * pointer to it is kept.
 */
#include "game/proverb/btns3.h"

#include "platform/object/Engine.h"
#include "platform/text/Utf.h"
#include "platform/ui/Label.h"
#include "game/proverb/gamemaneger3.h"

namespace kalameh {

void btns3::Awake() {
  _btns = GetComponent<platform::Button>();
  if (!_btns) return;
  platform::Ref<btns3> self(this);
  // Captures a Ref, not a raw this, and checks it at each tap before use.
  _btns->onClick.AddListener([self] {
    if (btns3* key = self.get()) key->sendChar();
  });
}

void btns3::SetCharacter(char16_t GetChar) {
  Character = GetChar;
  // Character is already set, so a key without a label still types its letter.
  if (gameObject().childCount() == 0) return;
  if (auto* label = gameObject().child(0).GetComponent<platform::Label>())
    label->setText(platform::ToUtf8(std::u16string(1, GetChar)));
}

void btns3::sendChar() {
  if (gamemaneger3* controller = engine().FindObjectOfType<gamemaneger3>())
    controller->GetChar(Character, gameObject());
}

}  // namespace kalameh
