/*
 * Checks the coin balance: how a counter loads it at its start, how labels follow it, and how
 * AddCoins changes, limits and saves it. The balance is one static value shared by all counters,
 * with a copy in the preferences under one key. Tests therefore set the static or the preference
 * first, run a frame so that Start and the label update happen, then compare the static, the label
 * and the store.
 */
#include "game/state/emtiyazmanager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>

#include "backends/scripted/HeadlessServices.h"
#include "platform/object/ClassValues.h"
#include "platform/ui/Text.h"
#include "game/state/PrefKeys.h"
#include "support/EngineFixture.h"

namespace kalameh {
namespace {

class EmtiyazmanagerTest : public test::EngineFixture {
 protected:
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }

  // A coin counter with its label; the frame after this call runs its Start.
  platform::Text& AddCounter(const std::string& name = "Coins") {
    platform::GameObject& o = engine.CreateUIObject(name);
    auto& label = o.AddComponent<platform::Text>();
    o.AddComponent<emtiyazmanager>().emtiyaz_text = label;
    return label;
  }
  // Reads the saved entries and not GetInt, which also shows values still waiting for a save;
  // nullopt means the key was never saved.
  std::optional<platform::Prefs::Value> SavedValue(const std::string& key) {
    for (const auto& e : services.prefs()->SavedEntries())
      if (e.key == key) return e.value;
    return std::nullopt;
  }

  platform::HeadlessServices services{engine};
};

TEST_F(EmtiyazmanagerTest, TheFirstRunGivesTwentyCoinsAndSavesThemAtOnce) {
  emtiyazmanager::emtiyaz = 3;  // whatever the run held before the counter starts
  platform::Text& label = AddCounter();
  engine.RunFrames(1);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 20);
  EXPECT_EQ(label.text(), "20");
  EXPECT_EQ(SavedValue(PrefKeys::kMyEmtiyaz), platform::Prefs::Value{20});
}

TEST_F(EmtiyazmanagerTest, ALaterRunLoadsTheSavedBalanceWhateverItIs) {
  struct Case {
    std::int32_t saved;
    const char* shown;
  };
  // Zero must load as a real balance, not be taken for a missing one and replaced by the first
  // run's 20; a negative balance is kept too.
  const Case cases[] = {{0, "0"}, {137, "137"}, {-15, "-15"}, {INT_MAX, "2147483647"}};
  for (const Case& c : cases) {
    services.prefs()->SetInt(PrefKeys::kMyEmtiyaz, c.saved);
    platform::Text& label = AddCounter();
    engine.RunFrames(1);
    EXPECT_EQ(emtiyazmanager::emtiyaz, c.saved);
    EXPECT_EQ(label.text(), c.shown);
    // Start loads the balance, so each case needs a fresh counter; the old one goes first.
    engine.Destroy(label.gameObject());
    engine.FlushDestroys();
  }
}

TEST_F(EmtiyazmanagerTest, EveryCounterShowsAChangeOnTheNextFrameWithoutBeingTold) {
  services.prefs()->SetInt(PrefKeys::kMyEmtiyaz, 40);
  platform::Text& first = AddCounter("First");
  platform::Text& second = AddCounter("Second");
  engine.RunFrames(1);
  emtiyazmanager::AddCoins(-10);
  EXPECT_EQ(first.text(), "40");  // nothing is told; the next frame shows it
  engine.RunFrames(1);
  EXPECT_EQ(first.text(), "30");
  EXPECT_EQ(second.text(), "30");
}

TEST_F(EmtiyazmanagerTest, ACounterWithoutALabelStillLoadsTheBalance) {
  services.prefs()->SetInt(PrefKeys::kMyEmtiyaz, 55);
  // The second frame takes the counter past its start, so the label update must cope with no label
  // too.
  engine.CreateObject("Bare").AddComponent<emtiyazmanager>();
  engine.RunFrames(2);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 55);
}

TEST_F(EmtiyazmanagerTest, ACoinChangeWritesTheBalanceAndSavesUnlessToldNotTo) {
  // No counter is in the scene: AddCoins works on the static and the preferences alone.
  emtiyazmanager::emtiyaz = 50;
  emtiyazmanager::AddCoins(-10);
  EXPECT_EQ(emtiyazmanager::emtiyaz, 40);
  EXPECT_EQ(services.prefs()->GetInt(PrefKeys::kMyEmtiyaz), 40);
  EXPECT_EQ(SavedValue(PrefKeys::kMyEmtiyaz), platform::Prefs::Value{40});

  emtiyazmanager::AddCoins(50, false);
  EXPECT_EQ(services.prefs()->GetInt(PrefKeys::kMyEmtiyaz), 90);
  EXPECT_EQ(SavedValue(PrefKeys::kMyEmtiyaz), platform::Prefs::Value{40});  // waits for the next save
}

TEST_F(EmtiyazmanagerTest, ACoinChangeStopsAtTheLimitsOfTheRange) {
  struct Case {
    std::int32_t before, amount, after;
  };
  // Sums past either end stop there: INT_MAX - 2 + 5 would be 3 too many and gives INT_MAX. Sums
  // that fit stay exact, as INT_MIN + INT_MAX = -1, and zero is no limit: 9 - 10 gives -1.
  const Case cases[] = {
      {INT_MAX - 2, 5, INT_MAX},
      {INT_MAX, 10, INT_MAX},
      {INT_MIN + 3, -10, INT_MIN},
      {INT_MIN, -60, INT_MIN},
      {INT_MIN, INT_MAX, -1},
      {9, -10, -1},
  };
  for (const Case& c : cases) {
    emtiyazmanager::emtiyaz = c.before;
    emtiyazmanager::AddCoins(c.amount);
    EXPECT_EQ(emtiyazmanager::emtiyaz, c.after) << c.before << " + " << c.amount;
    EXPECT_EQ(services.prefs()->GetInt(PrefKeys::kMyEmtiyaz), c.after);
  }
}

TEST_F(EmtiyazmanagerTest, TheClassValuesStartAsAtProcessStart) {
  // Values other than the starting 20 and 12, so the checks pass only if the reset really puts
  // them back.
  emtiyazmanager::emtiyaz = 1;
  emtiyazmanager::chakoshTedad = 2;
  platform::ClassValues::instance().ResetAll();
  EXPECT_EQ(emtiyazmanager::emtiyaz, 20);
  EXPECT_EQ(emtiyazmanager::chakoshTedad, 12);
  auto values = platform::ClassValues::instance().dump();
  EXPECT_EQ(values["emtiyazmanager.emtiyaz"], 20);
  EXPECT_EQ(values["emtiyazmanager.chakoshTedad"], 12);
}

}  // namespace
}  // namespace kalameh
