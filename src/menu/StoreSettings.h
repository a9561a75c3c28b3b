#pragma once
// StoreSettings: the identifiers the store links carry — the game's own package
// identifier and the maker's developer identifier in the Myket store.
//
// Each has a built-in default; an environment variable may override it for testing
// (KALAMEH_STORE_PACKAGE, KALAMEH_STORE_DEVELOPER). An override goes into a link, so it
// must look like an identifier (letters, digits, '.', '_' and '-', at most 128 bytes);
// anything else is refused, the default is used, and `refused` says why.

#include <string>

namespace kalameh {

class StoreSettings {
 public:
  static constexpr const char* kDefaultPackage = "ir.kalameh.wordgame";
  static constexpr const char* kDefaultDeveloper = "kalameh";
  static constexpr const char* kPackageVariable = "KALAMEH_STORE_PACKAGE";
  static constexpr const char* kDeveloperVariable = "KALAMEH_STORE_DEVELOPER";

  struct Value {
    std::string value;
    // Empty, or why the environment's override was not used.
    std::string refused;
  };

  static Value PackageId();
  static Value DeveloperId();
  // The override of `variable` when it is set and valid, else `fallback`.
  static Value Resolve(const char* variable, const char* fallback);
  static bool IsIdentifier(const std::string& text);
};

}  // namespace kalameh
