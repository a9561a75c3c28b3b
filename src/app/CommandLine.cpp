#include "app/CommandLine.h"

#ifndef KALAMEH_VERSION
#define KALAMEH_VERSION "0.0.0"
#endif

namespace kalameh {

namespace {
bool IsHelp(const std::string& a) { return a == "--help" || a == "-h"; }
}  // namespace

CommandLine::Mode CommandLine::ModeOf(const std::vector<std::string>& args) {
  if (args.empty()) return Mode::Desktop;
  const std::string& first = args.front();
  if (first == "--headless") return Mode::Headless;
  // --help and --version stand alone: "--version --bogus" is a mistake to point out.
  if (args.size() > 1) return Mode::Unknown;
  if (IsHelp(first)) return Mode::Help;
  if (first == "--version") return Mode::Version;
  return Mode::Unknown;
}

std::string CommandLine::UnknownArgument(const std::vector<std::string>& args) {
  if (args.empty()) return "";
  const bool known = IsHelp(args.front()) || args.front() == "--version";
  return known && args.size() > 1 ? args[1] : args.front();
}

std::string CommandLine::Version() { return KALAMEH_VERSION; }

std::string CommandLine::Usage() {
  return R"(Usage:
  kalameh                 play the game in a window (needs a desktop session)
  kalameh --help          show this text
  kalameh --version       show the version
  kalameh --headless [--data-dir DIR] [--seed N] [--clock "YYYY-MM-DD HH:MM:SS"]
                     [--time-server-url URL] [--render WxH] [--script FILE]
                          run the game without a window, driven by a script of
                          commands (standard input when no --script or "-")

Headless options:
  --data-dir DIR          keep the saved state in DIR (default: in memory)
  --seed N                seed the random numbers, so layouts and hints repeat
  --clock "..."           the device's local date and time at the start
  --time-server-url URL   ask this server for the daily reward's date
  --render WxH            draw every frame offscreen at that size
  --script FILE           read the commands from FILE

Settings read from the environment:
  SDL_VIDEODRIVER         SDL's video driver, for a window where no DISPLAY or
                          WAYLAND_DISPLAY is set (kmsdrm on a console), or on the
                          offscreen or dummy driver, which is refused otherwise
  KALAMEH_ASSETS_DIR      where the level tables and sounds are (default: beside
                          the program)
  KALAMEH_SOUNDS_DIR      where the sound clips are
  KALAMEH_PICTURE_DIR     where the pictures are
  KALAMEH_FONT_DIR        where the fonts are
  KALAMEH_TIME_SERVER_URL the daily reward's time server
  KALAMEH_TEST_ADS        make the test ads fail on demand: no-fill, request-error,
                          show-error (separated by commas)
  KALAMEH_AD_APP_KEY, KALAMEH_AD_INTERSTITIAL_ZONE, KALAMEH_AD_BANNER_ZONE,
  KALAMEH_AD_NATIVE_ZONE, KALAMEH_AD_REWARDED_ZONE
                          the ad network's application key and zones
  KALAMEH_STORE_PACKAGE, KALAMEH_STORE_DEVELOPER, KALAMEH_SIBLING_PACKAGE
                          the store identifiers of the game, its maker and the
                          sibling game

Keys in the window: letters type into the answer, Backspace takes the last letter
back, Escape goes back.
)";
}

}  // namespace kalameh
