/*
 * Picks the package identifier, built in or taken from the environment, and turns an identifier
 * into a store link.
 */
#include "play/SiblingGameSettings.h"

#include <cstdlib>

namespace kalameh {

namespace {
constexpr std::size_t kLongestIdentifier = 128;

bool IdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}
}  // namespace

SiblingGameSettings::Value SiblingGameSettings::PackageId() {
  const char* set = std::getenv(kPackageVariable);
  // An unset variable gives the default with no reason; a set but empty one is refused, since
  // IsIdentifier rejects empty text.
  if (!set) return {kDefaultPackage, {}};
  std::string text = set;
  if (IsIdentifier(text)) return {text, {}};
  return {kDefaultPackage,
          std::string(kPackageVariable) + " is not a store identifier; using \"" + kDefaultPackage + "\""};
}

std::string SiblingGameSettings::StoreLink(const std::string& packageId) {
  // Nothing is escaped, so packageId must already satisfy IsIdentifier.
  return "bazaar://details?id=" + packageId;
}

bool SiblingGameSettings::IsIdentifier(const std::string& text) {
  if (text.empty() || text.size() > kLongestIdentifier) return false;
  for (char c : text)
    if (!IdentifierChar(c)) return false;
  return true;
}

}  // namespace kalameh
