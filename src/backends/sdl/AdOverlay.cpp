/*
 * Keeps what the panel and the strip show, works out their rectangles from a frame, and hands
 * presses to their callbacks. Coordinates start at the canvas's centre with y pointing up, so the
 * top edge is at half the height. Press asks the panel before the strip, and whatever neither
 * takes is left to the game.
 */
#include "backends/sdl/AdOverlay.h"

#include <cmath>
#include <utility>

#include "platform/ui/Screen.h"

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

AdOverlay::Frame AdOverlay::FrameOf(Vec2 canvasSize, const Screen* screen) {
  return {canvasSize, screen ? screen->insetTop() : 0, screen ? screen->insetBottom() : 0};
}

AdOverlay::Box AdOverlay::PanelBox(const Frame& frame) { return {{0, 0}, frame.size}; }

AdOverlay::Box AdOverlay::CloseBox(const Frame& frame) {
  const float fromEdge = kCloseMargin + kCloseSide / 2;
  // On a 1080 by 1920 frame without insets, fromEdge is 30 + 70 = 100 and the centre is (440,
  // 860).
  return {{frame.size.x / 2 - fromEdge, frame.size.y / 2 - frame.insetTop - fromEdge}, {kCloseSide, kCloseSide}};
}

AdOverlay::Box AdOverlay::StripBox(const Frame& frame) {
  return {{0, -frame.size.y / 2 + frame.insetBottom + kStripHeight / 2}, {frame.size.x, kStripHeight}};
}

bool AdOverlay::Press(Vec2 p, const Frame& frame) {
  if (panelShown_) {
    // The close control lies within the panel, so it is tested first; a press anywhere else counts
    // as a click.
    Call(CloseBox(frame).contains(p) ? panel_.onClose : panel_.onClick);
    return true;
  }
  if (stripShown_ && StripBox(frame).contains(p)) {
    Call(strip_.onClick);
    return true;
  }
  return false;
}

}  // namespace platform::sdl
