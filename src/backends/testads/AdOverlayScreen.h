#pragma once
// AdOverlayScreen: the test ad network's screen over the window's ad overlay. Header
// only, so the desktop services build without the window; the program that has both
// (app/) puts one between them.

#include <utility>

#include "backends/testads/TestAdScreen.h"
#include "backends/sdl/AdOverlay.h"

namespace platform {

class AdOverlayScreen final : public TestAdScreen {
 public:
  // The overlay must outlive this screen.
  explicit AdOverlayScreen(sdl::AdOverlay& overlay) : overlay_(overlay) {}

  void showPanel(const std::string& title, const std::string& caption, std::function<void()> onClose) override {
    overlay_.ShowPanel({title, caption, std::move(onClose), {}});
  }
  void hidePanel() override { overlay_.HidePanel(); }
  void showStrip(const std::string& caption) override { overlay_.ShowStrip({caption, {}}); }
  void hideStrip() override { overlay_.HideStrip(); }

 private:
  sdl::AdOverlay& overlay_;
};

}  // namespace platform
