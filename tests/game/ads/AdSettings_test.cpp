// The ad settings: built-in values of the right form, overrides, and refused overrides.

#include "game/ads/AdSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "AdsFixture.h"
#include "game/ads/AdOrvel.h"
#include "game/ads/BigNativeAd.h"
#include "game/ads/banner.h"

namespace kalameh::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Sets an environment variable for one test and takes it away again.
class ScopedVariable {
 public:
  // The final 1 overwrites a value that is already set. setenv copies the value, so a temporary
  // will do, but the name is kept as a pointer and must outlive this object.
  ScopedVariable(const char* name, const std::string& value) : name_(name) { setenv(name, value.c_str(), 1); }
  // The variable is removed, not put back to an earlier value, so the tests count on it being
  // unset when they start.
  ~ScopedVariable() { unsetenv(name_); }
  // A copy would unset the variable when it died, while the original still counted on it.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
};

struct Setting {
  const char* variable;
  // A function rather than a stored value, so each call reads the setting as the environment
  // stands at that moment.
  std::function<std::string()> read;
  std::string_view builtIn;
  std::string good, bad;
};

// Each bad value misses the form by one property: a capital at the end of a 70-character key, the
// letter g outside the hexadecimal digits, 23 or 25 characters in place of 24, or capital F.
const std::vector<Setting>& Settings() {
  static const std::vector<Setting> settings{
      {AdSettings::kAppKeyVariable, AdSettings::AppKey, AdSettings::kDefaultAppKey, std::string(70, 'q'),
       std::string(69, 'q') + "Q"},
      {AdSettings::kInterstitialZoneVariable, AdSettings::InterstitialZone, AdSettings::kDefaultInterstitialZone,
       std::string(24, 'a'), std::string(24, 'g')},
      {AdSettings::kBannerZoneVariable, AdSettings::BannerZone, AdSettings::kDefaultBannerZone,
       std::string(24, '0'), std::string(23, '0')},
      {AdSettings::kNativeZoneVariable, AdSettings::NativeZone, AdSettings::kDefaultNativeZone,
       std::string(24, 'f'), std::string(24, 'F')},
      {AdSettings::kRewardedZoneVariable, AdSettings::RewardedZone, AdSettings::kDefaultRewardedZone,
       std::string(24, '9'), std::string(25, '9')},
  };
  return settings;
}

class AdSettingsTest : public AdsFixture {};

TEST_F(AdSettingsTest, TheBuiltInValuesHaveTheNetworksForms) {
  EXPECT_TRUE(AdSettings::IsAppKey(AdSettings::kDefaultAppKey));
  for (std::string_view zone : {AdSettings::kDefaultInterstitialZone, AdSettings::kDefaultBannerZone,
                                AdSettings::kDefaultNativeZone, AdSettings::kDefaultRewardedZone})
    EXPECT_TRUE(AdSettings::IsZoneId(zone)) << zone;
}

TEST_F(AdSettingsTest, FormChecksRefuseWrongLengthsCapitalsAndForeignCharacters) {
  // One character too long; the next line has the right length of 70 but ends in a digit, which a
  // key may not contain.
  EXPECT_FALSE(AdSettings::IsAppKey(std::string(71, 'a')));
  EXPECT_FALSE(AdSettings::IsAppKey(std::string(69, 'a') + "1"));
  EXPECT_FALSE(AdSettings::IsAppKey(""));
  EXPECT_TRUE(AdSettings::IsZoneId("0123456789abcdef01234567"));
  EXPECT_FALSE(AdSettings::IsZoneId("0123456789ABCDEF01234567"));
  EXPECT_FALSE(AdSettings::IsZoneId("0123456789abcdef0123456z"));
  EXPECT_FALSE(AdSettings::IsZoneId("0123456789abcdef012345678"));
}

TEST_F(AdSettingsTest, AWellFormedOverrideReplacesTheBuiltInValue) {
  for (const Setting& s : Settings()) {
    // Reading before and after the override in one round also shows that the first value is not
    // remembered. The variable goes away at the end of the round.
    EXPECT_EQ(s.read(), s.builtIn) << s.variable;
    ScopedVariable v(s.variable, s.good);
    EXPECT_EQ(s.read(), s.good) << s.variable;
  }
  EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(AdSettingsTest, AMalformedOverrideIsRefusedWithAWarningThatNamesTheVariableButNotTheValue) {
  for (const Setting& s : Settings()) {
    ScopedVariable v(s.variable, s.bad);
    EXPECT_EQ(s.read(), s.builtIn) << s.variable;
    // Lines takes the log, so each round sees only its own warning, and a single read must give
    // exactly one.
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u) << s.variable;
    EXPECT_THAT(lines[0], HasSubstr(std::string("warning: Ad setting ") + s.variable));
    // The refused text may be a mistyped key, so it must not end up in the log.
    EXPECT_THAT(lines[0], Not(HasSubstr(s.bad)));
  }
}

TEST_F(AdSettingsTest, ThePlacementsTakeTheirZonesFromTheSettings) {
  ScopedVariable interstitial(AdSettings::kInterstitialZoneVariable, std::string(24, '1'));
  ScopedVariable bannerZone(AdSettings::kBannerZoneVariable, std::string(24, '2'));
  ScopedVariable native(AdSettings::kNativeZoneVariable, std::string(24, '3'));
  // These temporaries have no game object and get no frame, so the zone has to be read during
  // construction. That is why the variables are set first.
  EXPECT_EQ(AdOrvel().ZoneID, std::string(24, '1'));
  EXPECT_EQ(banner().ZoneID, std::string(24, '2'));
  EXPECT_EQ(BigNativeAd().zoneId, std::string(24, '3'));
}

TEST_F(AdSettingsTest, TheApplicationKeyReachesNoLogLineAndNoRecordedCall) {
  const std::string key(70, 'k');
  ScopedVariable v(AdSettings::kAppKeyVariable, key);
  // A failing initialisation is the case in which the key is most likely to slip into a message,
  // so the check covers that log line too.
  ads().setInitializationError("bad key");
  Place<AdOrvel>("Interstitial");
  Place<banner>("Banner");
  engine.RunFrames(3);
  for (const std::string& line : Lines()) EXPECT_THAT(line, Not(HasSubstr(key)));
  // calls() reads the record without taking it, whereas Calls() below empties it, so this loop has
  // to come first.
  for (const auto& call : ads().calls()) EXPECT_THAT(call.text(), Not(HasSubstr(key)));
  // Shows that an initialisation was really recorded, so the loop above did not pass merely for
  // lack of calls.
  EXPECT_THAT(Calls(), ::testing::Contains("initialize"));
}

}  // namespace
}  // namespace kalameh::test
