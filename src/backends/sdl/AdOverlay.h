#pragma once
// AdOverlay: what the test ad network shows over the game — a full-screen panel (an
// interstitial or a rewarded video) and a strip at the bottom (the banner). The
// renderer draws them above everything else; the window's input offers them each
// press first. This holds only their state and shape: the ad network decides when they
// show and what their presses mean.
//
// Callbacks run inside Press, that is in the window's event handling before the next
// frame; an ad network that must answer the game in step 2 posts its answer from there
// (Engine::Post). A callback may show or hide either part.

#include <functional>
#include <string>

#include "platform/object/Vec.h"

namespace platform {
class Screen;
}

namespace platform::sdl {

class AdOverlay {
 public:
  // A rectangle in canvas units: centre and size.
  struct Box {
    Vec2 centre, size;
    bool contains(Vec2 p) const;
  };
  struct Panel {
    std::string title;              // the big line, e.g. the kind of ad
    std::string caption;            // a smaller line under it
    std::function<void()> onClose;  // the close control was pressed
    std::function<void()> onClick;  // the panel itself was pressed
  };
  struct Strip {
    std::string caption;
    std::function<void()> onClick;
  };

  // The visible canvas the overlay stands on, in canvas units: its size (1080 across, as
  // tall as the screen) and the strips a notch or a home bar covers at its top and bottom.
  struct Frame {
    Vec2 size{1080, 1920};
    float insetTop = 0, insetBottom = 0;
  };
  static constexpr float kCloseSide = 140;
  static constexpr float kCloseMargin = 30;  // from the right edge and from the safe top
  static constexpr float kStripHeight = 150;

  // The frame of a visible canvas of that size, with the screen's insets (none without one).
  static Frame FrameOf(Vec2 canvasSize, const Screen* screen);
  // The panel covers the whole visible canvas, on a screen of any height; its close
  // control stands in the top right corner inside the safe area; the strip spans the
  // foot, on the bottom inset.
  static Box PanelBox(const Frame& frame);
  static Box CloseBox(const Frame& frame);
  static Box StripBox(const Frame& frame);

  void ShowPanel(Panel panel);
  void HidePanel() { panelShown_ = false; }
  bool panelShown() const { return panelShown_; }
  const Panel& panel() const { return panel_; }

  void ShowStrip(Strip strip);
  void HideStrip() { stripShown_ = false; }
  bool stripShown() const { return stripShown_; }
  const Strip& strip() const { return strip_; }

  // Offers a press at a canvas point of a frame: true when the overlay took it (the game
  // then gets nothing). A shown panel takes every press; the strip takes those on it.
  bool Press(Vec2 canvasPoint, const Frame& frame);

 private:
  Panel panel_;
  Strip strip_;
  bool panelShown_ = false;
  bool stripShown_ = false;
};

}  // namespace platform::sdl
