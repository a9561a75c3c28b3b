#pragma once
// TestAdScreen: where the test ad network draws its ads — a full-screen panel for
// interstitials and rewarded videos, and a strip at the bottom for the standard banner.
// The window's drawing implements it (AdOverlayScreen over the SDL overlay); tests use
// a fake. Main thread only.

#include <functional>
#include <string>

namespace platform {

class TestAdScreen {
 public:
  virtual ~TestAdScreen() = default;
  // Shows the panel, or redraws it with new lines (the countdown). onClose runs when the
  // player presses the panel's close control, during the window's event handling.
  virtual void showPanel(const std::string& title, const std::string& caption, std::function<void()> onClose) = 0;
  virtual void hidePanel() = 0;
  virtual void showStrip(const std::string& caption) = 0;
  virtual void hideStrip() = 0;
};

}  // namespace platform
