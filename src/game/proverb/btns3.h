#pragma once
// btns3: a letter key of the proverb scene. It shows one letter; a tap hands the letter
// and the key's own object to the scene's proverb controller, which puts the letter in
// the first free cell and hides the key.
//
// The key's object bears the tag "btnCharacter" (the controller finds the shown keys by
// it and gives them their letters at every level start) and its first child carries the
// label that shows the letter.

#include <string>

#include "platform/routine/Behaviour.h"
#include "platform/ui/Button.h"

namespace kalameh {

class btns3 : public platform::Behaviour {
 public:
  // The key's own button.
  platform::Ref<platform::Button> _btns;
  // The letter this key types (one UTF-16 code unit; 0 before it was given one).
  char16_t Character = 0;

  // Takes the key's own button and makes its taps send the letter. Done when the key
  // is created rather than at its first frame, so a key shown by the entrance takes a
  // tap at once.
  void Awake() override;
  // Changes the letter the key types and its label shows. Shows or hides nothing.
  void SetCharacter(char16_t GetChar);
  // Hands Character and this key's object to the live proverb controller; a scene
  // without one has nowhere to send the letter and the tap does nothing.
  void sendChar();
};

}  // namespace kalameh
