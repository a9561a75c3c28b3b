#pragma once
// RtlText: the right-to-left label for Persian. Its text is stored in logical order (as
// typed); drawing reorders and shapes it, so never store reordered or presentation-form
// text here.

#include "platform/ui/Label.h"

namespace platform {

class RtlText final : public Label {
 public:
  RtlText() = default;
  RtlText(const RtlText&) = default;
  bool rightToLeft() const override { return true; }
};

}  // namespace platform
