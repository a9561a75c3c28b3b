#pragma once
// FixedStepper: turns the browser's uneven frame times into whole game frames of one
// fixed step (1/60 s), like the desktop's frames, whatever the display's rate.
//
// Each browser frame adds the real time that passed; Take() then says how many fixed
// steps are due, keeping the rest for the next frame, so the game neither drifts nor
// runs ahead. A stall (a hidden tab, a slow machine) is cut to kLongestStall of game
// time: the game then goes on where it was instead of leaping ahead in a burst.

namespace platform {

class FixedStepper {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr double kLongestStall = 0.1;
  // How much of the next step a frame may borrow.
  static constexpr double kSlack = 0.002;

  // Adds the real seconds since the last call; returns the fixed steps due now (0 or more).
  int Take(double elapsedSeconds);
  // The real time carried to the next frame: below one step, and at most kSlack below
  // zero when a frame borrowed.
  double carried() const { return carried_; }

 private:
  double carried_ = 0;
};

}  // namespace platform
