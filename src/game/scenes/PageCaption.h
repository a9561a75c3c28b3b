#pragma once
// PageCaption: the level page's "page k of n" line under the page controls. Every frame
// it writes the page controller's page on view and page count, in Persian digits, into
// the right-to-left label on its own object, so a turn shows at once.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class TypeRegistry;
}

namespace kalameh {

class SweepContoroller;

// Registers the caption's type (the game's type registration calls it).
void RegisterPageCaption(platform::TypeRegistry& registry);

class PageCaption : public platform::Component {
 public:
  // The page controller whose page is shown; with none the label is left alone.
  platform::Ref<SweepContoroller> pages;

  void Update() override;
};

}  // namespace kalameh
