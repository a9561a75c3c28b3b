#pragma once
// TestAdTexts: what the test ad network's ads say. The defaults are plain English, for
// tests of the network; a game gives its own, in its players' language.

#include <functional>
#include <string>

namespace platform {

struct TestAdTexts {
  std::string interstitialTitle = "Test interstitial ad";
  std::string rewardedTitle = "Test rewarded video";
  // The countdown lines, given the whole seconds left.
  std::function<std::string(int)> closesIn = [](int s) { return "Closes in " + std::to_string(s) + " s"; };
  std::function<std::string(int)> rewardIn = [](int s) { return "Reward in " + std::to_string(s) + " s"; };
  std::string banner = "Test banner 320 x 50";
  std::string nativeTitle = "Test native ad";
  std::string nativeDescription = "This is a test advertisement from the test ad network.";
  std::string nativeAction = "Open";
};

}  // namespace platform
