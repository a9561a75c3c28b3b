#pragma once
// The background music: a calm loop of 96 seconds in Shur on D, its second degree a
// koron (three quarters of a tone above D), its phrases leaning on the fifth as Dashti
// does. A santur-like plucked string (Karplus-Strong: a noise burst circulating in a
// tuned, slightly lossy delay line, two detuned strings per note) plays eight distinct
// phrases of twelve slow beats over a soft drone on D and A whose colour changes from
// phrase to phrase, with a little room reverb.
//
// The loop is rendered on a circle: notes that ring past the end sound again at the
// start, every drone frequency makes a whole number of cycles over the loop, and the
// reverb runs over two turns of it, so the last sample flows into the first.
// Every "random" choice (hammer noise, small variations of timing and force) comes from
// a fixed-seed generator of our own: the same samples on every build and compiler.

#include <vector>

namespace kalameh::sound {

// The loop at rate samples per second, peak about 1 (the caller sets the loudness).
std::vector<double> Music(int rate);

// The loop's length in seconds.
double MusicSeconds();

}  // namespace kalameh::sound
