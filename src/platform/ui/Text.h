#pragma once
// Text: a plain text label, laid out left to right.

#include "platform/ui/Label.h"

namespace platform {

class Text final : public Label {
 public:
  Text() = default;
  Text(const Text&) = default;
  bool rightToLeft() const override { return false; }
};

}  // namespace platform
