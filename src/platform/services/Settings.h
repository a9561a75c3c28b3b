#pragma once
// Settings: the program's settings by name (KALAMEH_ASSETS_DIR, KALAMEH_AD_APP_KEY, ...).
// The game and the engine ask here, never the environment itself.
//
// A program reads its environment once at its start and hands the values in (Freeze):
// from then on a change to the environment changes no setting, and a name the program
// did not read is not set. Until then (in tests, which set a variable and then build
// what reads it) every question reads the environment afresh, so a variable just set
// is seen at once.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Settings {
 public:
  // The setting's value; nothing when it is not set (an empty value is set).
  static std::optional<std::string> Get(std::string_view name);
  // The value when it is set and not empty, else nothing: for the settings that treat an
  // empty value as no value.
  static std::optional<std::string> NonEmpty(std::string_view name);
  // These values are the settings for the rest of the process.
  static void Freeze(std::map<std::string, std::string, std::less<>> values);
  // Back to reading the environment at every question (tests that froze settings).
  static void Thaw();
};

}  // namespace platform
