#pragma once
// SiblingGameSettings: the store identifier of the maker's sibling word game, whose
// Bazaar page the promotion opens.
//
// It has a built-in default; the environment variable KALAMEH_SIBLING_PACKAGE may
// override it for testing, checked as StoreIdentifier says.

#include <string>

#include "game/state/StoreIdentifier.h"

namespace kalameh {

class SiblingGameSettings {
 public:
  static constexpr const char* kDefaultPackage = "ir.kalameh.wordgame2";
  static constexpr const char* kPackageVariable = "KALAMEH_SIBLING_PACKAGE";
  // The store app that alone may open the sibling game's page.
  static constexpr const char* kStorePackage = "com.farsitel.bazaar";

  using Value = StoreIdentifier::Value;

  static Value PackageId();
  // The store page of the sibling game: "bazaar://details?id=" and its identifier.
  static std::string StoreLink(const std::string& packageId);
  static bool IsIdentifier(const std::string& text) { return StoreIdentifier::IsIdentifier(text); }
};

}  // namespace kalameh
