/*
 * Keeps one static table of environment variables with their meanings and uses it twice: ReadOnce
 * copies the values that are set into platform::Settings, and HelpList lays the same entries out
 * as text. Both walk the table in order, so an entry added to it is read and listed with no
 * further code. ReadOnce has to run before code that looks a value up in Settings.
 */
#include "app/EnvironmentSettings.h"

#include <cstdlib>
#include <map>
#include <utility>

#include "game/ads/AdSettings.h"
#include "game/menu/StoreSettings.h"
#include "backends/testads/TestAdNetwork.h"
#include "platform/services/Settings.h"
#include "game/play/SiblingGameSettings.h"
#include "game/reward/RewardSettings.h"

namespace kalameh {

namespace {
constexpr std::size_t kNameColumn = 2;
constexpr std::size_t kMeaningColumn = 26;
// Bounds the name lines only. A meaning breaks where its text has '\n', and starting at column 26
// leaves 80 - 26 = 54 characters for each of its lines.
constexpr std::size_t kLineWidth = 80;

// The names, wrapped at the line width; a lone short name leaves room for the meaning's
// first line beside it.
std::string NameLines(const std::vector<std::string_view>& names, bool& meaningBeside) {
  std::string out, line(kNameColumn, ' ');
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string piece = std::string(names[i]) + (i + 1 < names.size() ? "," : "");
    // The 1 is the space before the piece. A line that holds only the indent is never flushed, so
    // a name too long for the width stands alone without a blank line above it.
    if (line.size() > kNameColumn && line.size() + 1 + piece.size() > kLineWidth) {
      out += line + "\n";
      line.assign(kNameColumn, ' ');
    }
    line += (line.size() > kNameColumn ? " " : "") + piece;
  }
  // The strict comparison leaves at least one space before the meaning. SDL_VIDEODRIVER makes a
  // line of 2 + 15 = 17, which is padded with 9 spaces to reach 26.
  meaningBeside = names.size() == 1 && line.size() < kMeaningColumn;
  if (meaningBeside) return out + line + std::string(kMeaningColumn - line.size(), ' ');
  return out + line + "\n";
}
}  // namespace

const std::vector<EnvironmentSettings::Entry>& EnvironmentSettings::All() {
  static const std::vector<Entry> all = {
      {{"SDL_VIDEODRIVER"},
       "SDL's video driver, for a window where no DISPLAY or\n"
       "WAYLAND_DISPLAY is set (kmsdrm on a console), or on the\n"
       "offscreen or dummy driver, which is refused otherwise"},
      {{"KALAMEH_ASSETS_DIR"}, "where the level tables and sounds are (default: beside\nthe program)"},
      {{"KALAMEH_SOUNDS_DIR"}, "where the sound clips are"},
      {{"KALAMEH_PICTURE_DIR"}, "where the pictures are"},
      {{"KALAMEH_FONT_DIR"}, "where the fonts are"},
      {{"KALAMEH_TEXTURE_MIB"}, "the budget of drawn textures in MiB, for trying other\nlimits (default: 48)"},
      {{RewardSettings::kTimeServerUrlVariable}, "the daily reward's time server"},
      {{platform::TestAdNetwork::kFailVariable},
       "make the test ads fail on demand: no-fill, request-error,\nshow-error (separated by commas)"},
      {{AdSettings::kAppKeyVariable, AdSettings::kInterstitialZoneVariable, AdSettings::kBannerZoneVariable,
        AdSettings::kNativeZoneVariable, AdSettings::kRewardedZoneVariable},
       "the ad network's application key and zones"},
      {{StoreSettings::kPackageVariable, StoreSettings::kDeveloperVariable, SiblingGameSettings::kPackageVariable},
       "the store identifiers of the game, its maker and the\nsibling game"},
  };
  return all;
}

void EnvironmentSettings::ReadOnce() {
  std::map<std::string, std::string, std::less<>> values;
  // An unset variable gets no entry, while one set to nothing is kept as an empty string. The name
  // is copied because getenv needs a terminated string, which a string_view does not promise.
  for (const Entry& entry : All())
    for (std::string_view name : entry.names)
      if (const char* value = std::getenv(std::string(name).c_str())) values[std::string(name)] = value;
  platform::Settings::Freeze(std::move(values));
}

std::string EnvironmentSettings::HelpList() {
  std::string out;
  for (const Entry& entry : All()) {
    bool beside = false;
    out += NameLines(entry.names, beside);
    std::string_view meaning = entry.meaning;
    for (bool first = true; !meaning.empty(); first = false) {
      const std::size_t end = meaning.find('\n');
      if (!(first && beside)) out += std::string(kMeaningColumn, ' ');
      out += std::string(meaning.substr(0, end)) + "\n";
      // Without the npos test, end + 1 would wrap to 0 and the last line would repeat forever.
      meaning = end == std::string_view::npos ? std::string_view() : meaning.substr(end + 1);
    }
  }
  return out;
}

}  // namespace kalameh
