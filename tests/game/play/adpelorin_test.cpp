// The sibling-game promotion: sliding in and out, and its install button, which opens
// the sibling game's Bazaar page and pays the one-time reward.

#include "game/play/adpelorin.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "game/play/PicturePlayFixture.h"
#include "game/play/SiblingGameSettings.h"
#include "game/state/PrefKeys.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh::test {
namespace {

using platform::LogLevel;

// Logged for both failures tested below, even when the link opened and only the coin effect was
// absent, so the text alone does not tell which one happened.
constexpr char kNoStoreApp[] = "bazaar or myket nasb nist!";

class AdpelorinTest : public PicturePlayFixture {
 protected:
  // The variable belongs to the whole process, so it is removed before and after each test; a
  // value left behind would change the link in later ones.
  void SetUp() override {
    PicturePlayFixture::SetUp();
    unsetenv(SiblingGameSettings::kPackageVariable);
  }
  void TearDown() override {
    unsetenv(SiblingGameSettings::kPackageVariable);
    PicturePlayFixture::TearDown();
  }
  // Plays the scene through its entrance, then empties the recorded intents, animator calls and
  // log, so that a test sees only what its own calls on the promotion cause.
  adpelorin& BuildPromotion(bool coinGainEffect = true) {
    PictureSceneOptions options;
    options.collaborators = true;
    Build(options);
    if (!coinGainEffect) {
      engine.Destroy(*engine.FindPath("Canvas/CoinGain"));
      // Lets the removal take effect before inestall looks for the effect.
      engine.RunFrames(1);
    }
    services.intents()->takeAttempts();
    engine.system<platform::AnimatorRecord>().clear();
    TakeLog();
    return *engine.FindObjectOfType<adpelorin>();
  }
  // An attempt is recorded as the link, a space and the app meant to open it, so the expected text
  // has the same form.
  std::string StoreLink() const {
    return std::string("bazaar://details?id=") + SiblingGameSettings::kDefaultPackage + " com.farsitel.bazaar";
  }
};

TEST_F(AdpelorinTest, ThePromotionSlidesInAndOutOnItsOwnController) {
  adpelorin& promotion = BuildPromotion();
  promotion.adin();
  promotion.adclose();
  EXPECT_EQ(AnimCalls("Canvas/Promotion", "SetTrigger", "adin"), 1);
  EXPECT_EQ(AnimCalls("Canvas/Promotion", "SetTrigger", "adout"), 1);
}

TEST_F(AdpelorinTest, TheFirstOpeningOfTheStorePagePaysFiftyOnceAndSetsTheFlagWithoutSaving) {
  adpelorin& promotion = BuildPromotion();
  emtiyazmanager::emtiyaz = 33;
  promotion.inestall();
  EXPECT_EQ(services.intents()->takeAttempts(), (std::vector<std::string>{StoreLink()}));
  // These two fields keep what was read before the payment: flag 0 and balance 33. The new
  // balance, 33 + 50 = 83, is in the static value and in the preferences.
  EXPECT_EQ(promotion.adrewardpelorin, 0);
  EXPECT_EQ(promotion.emtiyaz, 33);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 83);
  EXPECT_EQ(Saved(PrefKeys::kMyEmtiyaz), 83);
  EXPECT_EQ(Saved(PrefKeys::kAdpelorin), 1);
  EXPECT_EQ(AnimCalls("Canvas/CoinGain", "Play", "animads"), 1);
  // Written, not yet saved: the store's next save (at the latest when the game exits) takes them.
  EXPECT_FALSE(SavedDurably(PrefKeys::kMyEmtiyaz, 83));
  EXPECT_FALSE(SavedDurably(PrefKeys::kAdpelorin, 1));
  EXPECT_FALSE(Logged(TakeLog(), LogLevel::Info, kNoStoreApp));

  // The second time the page opens and nothing is paid.
  promotion.inestall();
  // The page opens again, but the flag now reads 1, so the balance stays at 83 and the coin effect
  // is still counted once.
  EXPECT_EQ(services.intents()->takeAttempts(), (std::vector<std::string>{StoreLink()}));
  EXPECT_EQ(promotion.adrewardpelorin, 1);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 83);
  EXPECT_EQ(AnimCalls("Canvas/CoinGain", "Play", "animads"), 1);
}

TEST_F(AdpelorinTest, WhatFailsPaysNothingAndSaysTheStoreAppIsMissing) {
  struct Case {
    const char* name;
    bool storeApp;
    bool coinGainEffect;
  };
  // In the first case the link cannot be opened; in the second it opens, but the missing effect
  // stops the payment. Each records one attempt and leaves the starting balance of 20.
  const Case cases[] = {{"no store app for the link", false, true},
                        {"no coin-gain effect in the scene", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    adpelorin& promotion = BuildPromotion(c.coinGainEffect);
    services.intents()->setFailing(!c.storeApp);
    promotion.inestall();
    EXPECT_EQ(services.intents()->takeAttempts().size(), 1u);
    const auto log = TakeLog();
    EXPECT_EQ(log, (std::vector<platform::HeadlessLog::Line>{{LogLevel::Info, kNoStoreApp}}));
    EXPECT_EQ(emtiyazmanager::emtiyaz, 20);
    EXPECT_EQ(Saved(PrefKeys::kAdpelorin), 0);
    // GetInt also gives 0 for an absent key, so this is what shows that the flag was not written
    // at all.
    EXPECT_FALSE(services.prefs()->HasKey(PrefKeys::kAdpelorin));
    services.intents()->setFailing(false);
    // Called by hand so that the next case starts from a fresh scene; the class values are reset
    // too, since the balance is static and would carry over. The framework calls TearDown once
    // more at the end, so it has to bear repetition.
    TearDown();
    platform::ClassValues::instance().ResetAll();
  }
}

// Adding 50 to INT_MAX - 10 would overflow an int; the balance stops at INT_MAX, so only 10 of the
// reward is credited.
TEST_F(AdpelorinTest, TheRewardStopsTheBalanceAtItsUpperLimit) {
  adpelorin& promotion = BuildPromotion();
  emtiyazmanager::emtiyaz = INT_MAX - 10;
  promotion.inestall();
  EXPECT_EQ(emtiyazmanager::emtiyaz, INT_MAX);
  EXPECT_EQ(Saved(PrefKeys::kMyEmtiyaz), INT_MAX);
}

TEST_F(AdpelorinTest, TheSiblingGamesIdentifierMayBeOverriddenByAValidIdentifierOnly) {
  struct Case {
    const char* set;
    const char* used;
    bool warned;
  };
  // The second identifier contains a space, '&' and '=', which would change the link's query if it
  // were put in as it stands. The default is used in its place, with a warning.
  const Case cases[] = {
      {"com.example.other_game-2", "com.example.other_game-2", false},
      {"bad id&x=1", SiblingGameSettings::kDefaultPackage, true},
      {"", SiblingGameSettings::kDefaultPackage, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    setenv(SiblingGameSettings::kPackageVariable, c.set, 1);
    adpelorin& promotion = BuildPromotion();
    // Marks the reward as already paid, so the case concerns only the link and the log.
    Store(PrefKeys::kAdpelorin, 1);
    promotion.inestall();
    EXPECT_EQ(services.intents()->takeAttempts(),
              (std::vector<std::string>{std::string("bazaar://details?id=") + c.used + " com.farsitel.bazaar"}));
    const auto log = TakeLog();
    const bool warned = std::any_of(log.begin(), log.end(), [](const auto& l) { return l.level == LogLevel::Warning; });
    EXPECT_EQ(warned, c.warned);
    TearDown();
    // The preferences outlive the scene, so the flag has to be removed for the next case to begin
    // without it.
    services.prefs()->DeleteKey(PrefKeys::kAdpelorin);
    platform::ClassValues::instance().ResetAll();
  }
  EXPECT_TRUE(SiblingGameSettings::IsIdentifier(SiblingGameSettings::kDefaultPackage));
  // Made only of plain letters, so it is the length of 129 that gets it refused.
  EXPECT_FALSE(SiblingGameSettings::IsIdentifier(std::string(129, 'a')));
}

}  // namespace
}  // namespace kalameh::test
