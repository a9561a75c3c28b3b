#pragma once
// Label: what the two kinds of text label share — the text (UTF-8), its colour and its
// font size (in canvas units). Labels never take presses.
//
// Only Text and RtlText are ever attached; GetComponent<Text>() never finds an RtlText
// (nor the reverse), while GetComponent<Label>() finds either.

#include <string>

#include "platform/object/Component.h"
#include "platform/ui/Color.h"

namespace platform {

class Label : public Component {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }
  // The smallest size (canvas units) drawing may shrink the text to so that it fits its
  // rectangle; 0 for no floor. Text that does not fit even then is cut with "…".
  int minFontSize() const { return minFontSize_; }
  void setMinFontSize(int size) { minFontSize_ = size; }
  // True for the right-to-left label: its text is laid out with bidirectional
  // reordering and shaped, with a right-to-left base direction.
  virtual bool rightToLeft() const = 0;

 protected:
  Label() = default;
  Label(const Label&) = default;

 private:
  std::string text_;
  Color color_ = Color::Black();
  int fontSize_ = 40;
  int minFontSize_ = 0;
};

}  // namespace platform
