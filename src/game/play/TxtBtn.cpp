/*
 * Shows one letter in an answer cell and passes taps on. Typed and revealed letters go through one
 * routine that sets text, fill, flag and button together, so look and behaviour stay in step. A
 * tap alone changes nothing in the cell: it sends the Id to the owner, and the letter goes when
 * ClearChar is called.
 */
#include "game/play/TxtBtn.h"

#include "platform/object/Engine.h"
#include "platform/text/Utf.h"
#include "game/play/AnswerCellOwner.h"

namespace kalameh {

namespace {
constexpr platform::Color kTypedFill{1, 1, 1, 1};
constexpr platform::Color kRevealedFill{0, 1, 0, 1};

std::string OneLetter(char16_t ch) { return platform::ToUtf8(std::u16string(1, ch)); }
}  // namespace

void TxtBtn::Awake() {
  // The button is always taken from this object, while an image set on the template is kept.
  selfButton = GetComponent<platform::Button>();
  if (!img1.get()) img1 = GetComponent<platform::Image>();
}

void TxtBtn::getChar(char16_t ch) { getChar(OneLetter(ch)); }

void TxtBtn::getChar(const std::string& ch) { show(ch, kTypedFill, false); }

void TxtBtn::getCharHelp(char16_t ch) { getCharHelp(OneLetter(ch)); }

void TxtBtn::getCharHelp(const std::string& ch) { show(ch, kRevealedFill, true); }

// The old state is not checked, so a typed letter put on a revealed cell would unlock it; callers
// must choose the cell.
void TxtBtn::show(const std::string& letter, platform::Color fill, bool fromHelp) {
  if (platform::Label* text = Txt1.get()) text->setText(letter);
  if (platform::Image* image = img1.get()) {
    image->setEnabled(true);
    image->setColor(fill);
  }
  isFromHelp = fromHelp;
  if (platform::Button* button = selfButton.get()) button->setInteractable(!fromHelp);
}

void TxtBtn::ClearChar() {
  if (isFromHelp) return;
  if (platform::Label* text = Txt1.get()) text->setText("");
  if (platform::Image* image = img1.get()) {
    image->setEnabled(false);
    image->setColor(kTypedFill);
  }
  if (platform::Button* button = selfButton.get()) button->setInteractable(true);
}

void TxtBtn::cleanChar() {
  if (isFromHelp) return;
  if (AnswerCellOwner* owner = AnswerCellOwner::Find(engine())) owner->cleanchar(Id);
}

}  // namespace kalameh
