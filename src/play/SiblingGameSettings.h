#pragma once
// SiblingGameSettings: the store identifier of the maker's sibling word game, whose
// Bazaar page the promotion opens.
//
// It has a built-in default; the environment variable KALAMEH_SIBLING_PACKAGE may
// override it for testing. The override goes into a store link, so it must look like a
// package identifier (letters, digits, '.', '_' and '-', at most 128 bytes); anything
// else is refused, the default is used, and `refused` says why.

#include <string>

namespace kalameh {

class SiblingGameSettings {
 public:
  static constexpr const char* kDefaultPackage = "ir.kalameh.wordgame2";
  static constexpr const char* kPackageVariable = "KALAMEH_SIBLING_PACKAGE";
  // The store app that alone may open the sibling game's page.
  static constexpr const char* kStorePackage = "com.farsitel.bazaar";

  struct Value {
    std::string value;
    // Empty, or why the environment's override was not used.
    std::string refused;
  };

  static Value PackageId();
  // The store page of the sibling game: "bazaar://details?id=" and its identifier.
  static std::string StoreLink(const std::string& packageId);
  static bool IsIdentifier(const std::string& text);
};

}  // namespace kalameh
