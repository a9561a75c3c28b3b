/*
 * Takes an identifier from a setting, falling back to a built-in one when the setting is absent or
 * malformed; only the malformed case carries a message.
 */
#include "game/state/StoreIdentifier.h"

#include <optional>
#include <utility>

#include "platform/services/Settings.h"

namespace kalameh {

namespace {
constexpr std::size_t kLongestIdentifier = 128;

// Explicit ASCII ranges keep the answer independent of the locale.
bool IdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}
}  // namespace

StoreIdentifier::Value StoreIdentifier::FromEnvironment(const char* variable, const char* fallback) {
  std::optional<std::string> set = platform::Settings::Get(variable);
  if (!set) return {fallback, {}};
  std::string text = std::move(*set);
  if (IsIdentifier(text)) return {text, {}};
  return {fallback, std::string(variable) + " is not a store identifier; using \"" + fallback + "\""};
}

bool StoreIdentifier::IsIdentifier(const std::string& text) {
  // An override set to an empty string is therefore refused with a message, unlike an unset one.
  if (text.empty() || text.size() > kLongestIdentifier) return false;
  for (char c : text)
    if (!IdentifierChar(c)) return false;
  return true;
}

}  // namespace kalameh
