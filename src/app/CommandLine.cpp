/*
 * Sorts the program's arguments into a mode and builds the texts for help, version and mistakes.
 * ModeOf decides from the first argument and the argument count; UnknownArgument then applies the
 * same rules again to name the culprit, so a new stand-alone option must be added to both. Nothing
 * is stored between calls.
 */
#include "app/CommandLine.h"

#include "app/EnvironmentSettings.h"

#ifndef KALAMEH_VERSION
// Used when the build defines no version.
#define KALAMEH_VERSION "0.0.0"
#endif

namespace kalameh {

namespace {
bool IsHelp(const std::string& a) { return a == "--help" || a == "-h"; }
}  // namespace

CommandLine::Mode CommandLine::ModeOf(const std::vector<std::string>& args) {
  if (args.empty()) return Mode::Desktop;
  const std::string& first = args.front();
  // Tested before the count, because the runner's own options may follow it.
  if (first == "--headless") return Mode::Headless;
  // --help and --version stand alone: "--version --bogus" is a mistake to point out.
  if (args.size() > 1) return Mode::Unknown;
  if (IsHelp(first)) return Mode::Help;
  if (first == "--version") return Mode::Version;
  return Mode::Unknown;
}

// Meaningful once ModeOf has answered Unknown: "--version --bogus" gives "--bogus", since the
// first is known, while "--bogus --help" gives "--bogus" as the first argument itself.
std::string CommandLine::UnknownArgument(const std::vector<std::string>& args) {
  if (args.empty()) return "";
  const bool known = IsHelp(args.front()) || args.front() == "--version";
  return known && args.size() > 1 ? args[1] : args.front();
}

std::string CommandLine::Version() { return KALAMEH_VERSION; }

std::string CommandLine::Usage() {
  // Line breaks inside the raw literals are printed as they stand; the settings list is spliced
  // between the two.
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
)" + EnvironmentSettings::HelpList() + R"(
Keys in the window: letters type into the answer, Backspace takes the last letter
back, Escape closes the open panel or, with none open, goes back a scene.
)";
}

}  // namespace kalameh
