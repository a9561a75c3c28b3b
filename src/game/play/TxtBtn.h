#pragma once
// TxtBtn: an answer cell, shared by the picture and the proverb controllers. It shows
// one letter and how it got there (white fill: typed; green: revealed by a hint), and a
// tap asks the scene's controller to take the letter out again. The cell decides
// nothing itself: which cell takes a letter and whether one may be emptied is the
// controller's business.
//
// States: Empty (no letter, fill hidden, taps accepted) -> Typed (getChar: white,
// taps accepted) or Revealed (getCharHelp: green, taps refused). Revealed is final for
// the controllers: ClearChar and cleanChar do nothing on it. Cells are copies of the
// controller's cell template, whose button has cleanChar bound as its tap handler;
// they live for one level.
//
// Every operation leaves out the steps for Txt1, img1 or selfButton when that
// reference is missing.

#include <string>

#include "platform/routine/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace kalameh {

class TxtBtn : public platform::Behaviour {
 public:
  // The cell's global letter index, set by the controller when it creates the cell.
  int Id = 0;
  // Shows the cell's letter (set on the template).
  platform::Ref<platform::Label> Txt1;
  // The cell's fill (set on the template, else the cell's own image).
  platform::Ref<platform::Image> img1;
  // The letter was revealed by a hint: the cell can no longer be emptied.
  bool isFromHelp = false;
  // The cell's own button.
  platform::Ref<platform::Button> selfButton;

  // Takes the cell's own button, and its own image when the template set none.
  void Awake() override;
  // A typed letter: shown on a white fill; taps accepted.
  void getChar(char16_t ch);
  void getChar(const std::string& ch);
  // A revealed letter: shown on a green fill; taps refused from now on.
  void getCharHelp(char16_t ch);
  void getCharHelp(const std::string& ch);
  // Empties a typed cell; a revealed one stays as it is.
  void ClearChar();
  // The tap handler: hands the request to the scene's AnswerCellOwner (the proverb
  // controller if the scene has one, else the picture controller); a revealed cell
  // hands nothing.
  void cleanChar();

 private:
  void show(const std::string& letter, platform::Color fill, bool fromHelp);
};

}  // namespace kalameh
