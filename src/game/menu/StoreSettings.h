#pragma once
// StoreSettings: the identifiers the store links carry — the game's own package
// identifier and the maker's developer identifier in the Myket store.
//
// Each has a built-in default; an environment variable may override it for testing
// (KALAMEH_STORE_PACKAGE, KALAMEH_STORE_DEVELOPER), checked as StoreIdentifier says.

#include <string>

#include "game/state/StoreIdentifier.h"

namespace kalameh {

class StoreSettings {
 public:
  static constexpr const char* kDefaultPackage = "ir.kalameh.wordgame";
  static constexpr const char* kDefaultDeveloper = "kalameh";
  static constexpr const char* kPackageVariable = "KALAMEH_STORE_PACKAGE";
  static constexpr const char* kDeveloperVariable = "KALAMEH_STORE_DEVELOPER";

  using Value = StoreIdentifier::Value;

  static Value PackageId();
  static Value DeveloperId();
  // The override of `variable` when it is set and valid, else `fallback`.
  static Value Resolve(const char* variable, const char* fallback);
  static bool IsIdentifier(const std::string& text) { return StoreIdentifier::IsIdentifier(text); }
};

}  // namespace kalameh
