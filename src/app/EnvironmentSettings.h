#pragma once
// EnvironmentSettings: every setting the program takes from its environment, each with
// what it means, in the order `kalameh --help` lists them. The program reads them all
// once, at its start (ReadOnce), into platform::Settings, where the game and the engine
// ask for them by name; the help's list is made from the same table, so the two cannot
// drift apart.
//
// The defaults stay with the code each setting belongs to (RewardSettings, AdSettings,
// StoreSettings, ...), which also checks a value's form.

#include <string>
#include <string_view>
#include <vector>

namespace kalameh {

class EnvironmentSettings {
 public:
  struct Entry {
    std::vector<std::string_view> names;  // settings of one role share an entry (the ad zones)
    std::string_view meaning;             // its lines, '\n' between
  };

  static const std::vector<Entry>& All();
  // Reads every setting of All() from the environment and freezes them.
  static void ReadOnce();
  // The help's "Settings read from the environment" list, one entry after another.
  static std::string HelpList();
};

}  // namespace kalameh
