/*
 * Answers setting lookups from a frozen map when there is one, otherwise from the process
 * environment. Freeze and Thaw switch between the two by filling or clearing one shared optional.
 */
#include "platform/services/Settings.h"

#include <cstdlib>
#include <utility>

namespace platform {

namespace {
// Empty until the program freezes its settings.
std::optional<std::map<std::string, std::string, std::less<>>>& Frozen() {
  static std::optional<std::map<std::string, std::string, std::less<>>> values;
  return values;
}
}  // namespace

std::optional<std::string> Settings::Get(std::string_view name) {
  if (const auto& frozen = Frozen()) {
    auto found = frozen->find(name);
    // No fallback to the environment here: a name left out of the frozen map is simply not set.
    if (found == frozen->end()) return std::nullopt;
    return found->second;
  }
  // getenv needs a null-terminated name, which a view does not promise, hence the copy.
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

std::optional<std::string> Settings::NonEmpty(std::string_view name) {
  std::optional<std::string> value = Get(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

void Settings::Freeze(std::map<std::string, std::string, std::less<>> values) { Frozen() = std::move(values); }

void Settings::Thaw() { Frozen().reset(); }

}  // namespace platform
