/*
 * Resolves the ad network's key and zones, preferring an environment variable over the built-in
 * value. The public getters all go through Read(), each supplying its variable, its default, a
 * form check and the words that describe that form in a warning. Results are not stored here, so
 * each call resolves its value again.
 */
#include "game/ads/AdSettings.h"

#include <algorithm>
#include <optional>

#include "platform/object/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Settings.h"

namespace kalameh {

namespace {
// Both lengths are also spelled out in the warning texts of the getters below; change them
// together.
constexpr std::size_t kAppKeyLength = 70;
constexpr std::size_t kZoneIdLength = 24;

bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }
// Upper-case digits do not count, so a zone written with "EC45" is refused rather than
// lower-cased.
bool IsLowerHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
}  // namespace

// The whole text must match, so a stray space or line end around a key gets it refused.
bool AdSettings::IsAppKey(std::string_view text) {
  return text.size() == kAppKeyLength && std::all_of(text.begin(), text.end(), IsLowerLetter);
}

bool AdSettings::IsZoneId(std::string_view text) {
  return text.size() == kZoneIdLength && std::all_of(text.begin(), text.end(), IsLowerHexDigit);
}

// A missing value gives the built-in one silently, a malformed one with a warning, but only if an
// engine is current to log it. The built-in value itself is not checked.
std::string AdSettings::Read(const char* variable, std::string_view builtIn, bool (*wellFormed)(std::string_view),
                             const char* form) {
  const std::optional<std::string> value = platform::Settings::NonEmpty(variable);
  if (!value) return std::string(builtIn);
  if (wellFormed(*value)) return *value;
  // The refused value is not repeated: it may be the application key.
  if (platform::Engine* engine = platform::Engine::current())
    engine->log().warning(std::string("Ad setting ") + variable + " is not " + form + "; the built-in value is used.");
  return std::string(builtIn);
}

std::string AdSettings::AppKey() { return Read(kAppKeyVariable, kDefaultAppKey, IsAppKey, "70 lower-case letters"); }

std::string AdSettings::InterstitialZone() {
  return Read(kInterstitialZoneVariable, kDefaultInterstitialZone, IsZoneId, "24 lower-case hexadecimal digits");
}

std::string AdSettings::BannerZone() {
  return Read(kBannerZoneVariable, kDefaultBannerZone, IsZoneId, "24 lower-case hexadecimal digits");
}

std::string AdSettings::NativeZone() {
  return Read(kNativeZoneVariable, kDefaultNativeZone, IsZoneId, "24 lower-case hexadecimal digits");
}

std::string AdSettings::RewardedZone() {
  return Read(kRewardedZoneVariable, kDefaultRewardedZone, IsZoneId, "24 lower-case hexadecimal digits");
}

}  // namespace kalameh
