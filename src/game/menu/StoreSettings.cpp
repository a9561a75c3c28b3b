/*
 * Pairs each store identifier's environment variable with its built-in default and leaves the
 * choice between them to StoreIdentifier, through the single path Resolve.
 */
#include "game/menu/StoreSettings.h"

namespace kalameh {

StoreSettings::Value StoreSettings::PackageId() { return Resolve(kPackageVariable, kDefaultPackage); }

StoreSettings::Value StoreSettings::DeveloperId() { return Resolve(kDeveloperVariable, kDefaultDeveloper); }

StoreSettings::Value StoreSettings::Resolve(const char* variable, const char* fallback) {
  return StoreIdentifier::FromEnvironment(variable, fallback);
}

}  // namespace kalameh
