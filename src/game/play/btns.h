#pragma once
// btns: a letter key of the picture scenes. It shows one letter; a tap hands the letter
// and the key's own object to the scene's picture controller, which decides where the
// letter goes and hides the key when it places it.
//
// The key's object bears the tag "btnCharacter" (the controller finds the keys by it)
// and its first child carries the label that shows the letter.

#include <string>

#include "platform/routine/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace kalameh {

class btns : public platform::Behaviour {
 public:
  // The key's own button, looked up before the first frame.
  platform::Ref<platform::Button> _btns;
  // The letter the key gives (one UTF-16 code unit; 0 before it was given one).
  char16_t Character = 0;

  // Takes the key's button and makes its taps send the letter.
  void Start() override;
  // Hands Character and this key's object to the live picture controller. A key in a
  // scene without one has nowhere to send its letter, and the tap does nothing.
  void sendChar();
  // Changes the letter the key gives and shows. Shows or hides nothing.
  void SetCharacter(char16_t GetChar);

 private:
  platform::Label* label() const;
};

}  // namespace kalameh
