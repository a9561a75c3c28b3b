#include "backends/sdl/AdOverlay.h"

#include <cmath>
#include <utility>

namespace platform::sdl {

namespace {
// Copies the callback first, so a callback that replaces the panel stays alive while it runs.
void Call(std::function<void()> callback) {
  if (callback) callback();
}
}  // namespace

bool AdOverlay::Box::contains(Vec2 p) const {
  return std::abs(p.x - centre.x) <= size.x / 2 && std::abs(p.y - centre.y) <= size.y / 2;
}

void AdOverlay::ShowPanel(Panel panel) {
  panel_ = std::move(panel);
  panelShown_ = true;
}

void AdOverlay::ShowStrip(Strip strip) {
  strip_ = std::move(strip);
  stripShown_ = true;
}

bool AdOverlay::Press(Vec2 p) {
  if (panelShown_) {
    Call(kCloseBox.contains(p) ? panel_.onClose : panel_.onClick);
    return true;
  }
  if (stripShown_ && kStripBox.contains(p)) {
    Call(strip_.onClick);
    return true;
  }
  return false;
}

}  // namespace platform::sdl
