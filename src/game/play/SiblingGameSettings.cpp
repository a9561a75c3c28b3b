/*
 * Picks the sibling game's store identifier, from the environment or the built-in default, and
 * builds its link.
 */
#include "game/play/SiblingGameSettings.h"

namespace kalameh {

SiblingGameSettings::Value SiblingGameSettings::PackageId() {
  return StoreIdentifier::FromEnvironment(kPackageVariable, kDefaultPackage);
}

std::string SiblingGameSettings::StoreLink(const std::string& packageId) {
  return "bazaar://details?id=" + packageId;
}

}  // namespace kalameh
