#pragma once
// AdSettings: the ad network's application key and the four zone identifiers.
//
// Each has a built-in value below; an environment variable of the same role overrides
// it, so a tester can point a build at other zones without a rebuild. An override of the
// wrong form (the key: 70 lower-case letters; a zone: 24 lower-case hexadecimal digits)
// is refused with a warning that names the variable, and the built-in value is used.
// The application key is handed to the ad network only: it never appears in a log line,
// a warning or the dump, whatever its source.

#include <string>
#include <string_view>

namespace kalameh {

class AdSettings {
 public:
  // Built-in values for development builds; a release build sets its own through the
  // environment of its packaging or by changing these.
  static constexpr std::string_view kDefaultAppKey =
      "hettmypnmygiydhazdberxcowgmbuotursjmkoomksaccmrcdxqbuogkbwehnaegoxkftr";
  static constexpr std::string_view kDefaultInterstitialZone = "6466c239ebd4081472e14cac";
  static constexpr std::string_view kDefaultBannerZone = "ec4526fceeb9cbd566bb28b1";
  static constexpr std::string_view kDefaultNativeZone = "7bd8087ec0ce6f64d539aee5";
  static constexpr std::string_view kDefaultRewardedZone = "774d69dffe0dae04ec3c1a55";

  static constexpr const char* kAppKeyVariable = "KALAMEH_AD_APP_KEY";
  static constexpr const char* kInterstitialZoneVariable = "KALAMEH_AD_INTERSTITIAL_ZONE";
  static constexpr const char* kBannerZoneVariable = "KALAMEH_AD_BANNER_ZONE";
  static constexpr const char* kNativeZoneVariable = "KALAMEH_AD_NATIVE_ZONE";
  static constexpr const char* kRewardedZoneVariable = "KALAMEH_AD_REWARDED_ZONE";

  static std::string AppKey();
  static std::string InterstitialZone();
  static std::string BannerZone();
  static std::string NativeZone();
  static std::string RewardedZone();

  // 70 lower-case ASCII letters.
  static bool IsAppKey(std::string_view text);
  // 24 lower-case hexadecimal digits.
  static bool IsZoneId(std::string_view text);

 private:
  static std::string Read(const char* variable, std::string_view builtIn, bool (*wellFormed)(std::string_view),
                          const char* form);
};

}  // namespace kalameh
