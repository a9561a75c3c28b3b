// The main menu as a player meets it: settings that survive a restart, the daily
// missions and the daily reward opening from their buttons and paying with their coin
// flights, free coins for a video, and the native banner in its own area.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "MenuRun.h"
#include "app/headless/HeadlessRunner.h"
#include "app/headless/ScriptParser.h"
#include "platform/object/RectTransform.h"
#include "backends/sdl/AdOverlay.h"
#include "platform/ui/Text.h"
#include "game/scenes/StartPanels.h"
#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

using nlohmann::json;

// The menu's entrance brings every button in within 1.5 s.
constexpr const char* kMenuIn = "wait 1.5\n";
const std::string kMissions = "Canvas/Missions/Panel/Card/";
const std::string kCalendar = "Canvas/Calendar/Panel/Card/";

headless::RunnerOptions OnDay(const char* clock) {
  headless::RunnerOptions options;
  options.clock = clock;
  return options;
}

std::string Text(const json& dump, const std::string& path) {
  const json o = ObjectAt(dump, path);
  return o.is_null() || !o.contains("text") ? "<none>" : o["text"].get<std::string>();
}

bool Shown(const json& dump, const std::string& path) {
  const json o = ObjectAt(dump, path);
  return !o.is_null() && o["shown"] == true;
}

TEST(StartSceneTest, TheSettingsTogglesSurviveARestartOfTheGame) {
  namespace fs = std::filesystem;
  const TempFolder data("settings");
  const fs::path& dir = data.path();
  const std::vector<std::string> args = {"--headless", "--data-dir", dir.string()};
  const std::string card = "Canvas/SettingsMenu/Panel/Card/";
  // Music off; sound off and on again.
  ProcessResult first = RunWithScript(GameBinary(), args,
                                      std::string(kMenuIn) + "tap Canvas/Settings\nwait 1\ntap " + card + "Music\n" +
                                          "tap " + card + "Sound\ntap " + card + "Sound\ndump\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ProcessResult second = RunWithScript(GameBinary(), args, "frames 2\ndump\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;

  ASSERT_EQ(second.lines().size(), 1u) << second.out;
  const json d = json::parse(second.lines()[0]);
  EXPECT_EQ(d["scene"], "start");
  EXPECT_EQ(d["prefs"]["sedamusic"], 0);
  EXPECT_EQ(d["prefs"]["sedasound"], 1);
  EXPECT_EQ(d["components"]["settingMenu"]["sedamusic"], 0);
  EXPECT_EQ(d["components"]["settingMenu"]["sedasound"], 1);
  // The restored switches show on the toggles, though the panel is closed.
  EXPECT_EQ(ObjectAt(d, card + "Music")["picture"], "🔇");
  EXPECT_EQ(ObjectAt(d, card + "Sound")["picture"], "🔊");
  EXPECT_FALSE(Shown(d, card + "Music"));
}

TEST(StartSceneTest, TheMissionButtonOpensTheDayOnePanelAndItsCloseHidesIt) {
  MenuRun run = RunMenu(std::string(kMenuIn) + "dump\ntap Canvas/DailyMission\nwait 0.6\ndump\n" + "tap " + kMissions +
                            "Close\nwait 0.5\ndump\n",
                        OnDay("2026-12-22 12:00:00"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_FALSE(Shown(run.dumps[0], kMissions + "Claim"));

  const json& open = run.dumps[1];
  EXPECT_EQ(open["prefs"]["DailyMission_Day"], 1);
  EXPECT_EQ(Text(open, kMissions + "Mission 1/Text"), "۲ مرحله تصویر به تصویر حل کن");
  EXPECT_EQ(Text(open, kMissions + "Mission 2/Text"), "۱ مرحله تصاویر ترکیبی حل کن");
  EXPECT_EQ(ObjectAt(open, kMissions + "Mission 1/Status")["picture"], "⚪");
  EXPECT_FALSE(Shown(open, kMissions + "Mission 3/Text"));
  EXPECT_EQ(Text(open, kMissions + "Reward/Amount"), "15 سکه");
  EXPECT_EQ(ObjectAt(open, kMissions + "Claim")["interactable"], false);
  // The pop-up has come to its full size, and its backdrop covers the menu.
  EXPECT_NEAR(ObjectAt(open, kMissions + "Claim")["scale"][0].get<double>(), 1, 1e-3);
  EXPECT_TRUE(Shown(open, "Canvas/Missions/Panel/Backdrop"));

  EXPECT_FALSE(Shown(run.dumps[2], kMissions + "Claim"));
}

// The left and right edges of an element as drawn now, in canvas units.
struct Span {
  float left, right;
};
Span SpanOf(const platform::GameObject& o) {
  platform::Vec3 corners[4];
  o.rectTransform()->worldCorners(corners);
  return {std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x}),
          std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x})};
}

// Side by side on one row, the daily buttons overshoot as they come in and pulse for
// ever once the menu is in (the mission one the more); however their growths fall, a gap
// stays between them.
TEST(StartSceneTest, TheTwoPulsingDailyButtonsNeverTouch) {
  platform::ClassValues::instance().ResetAll();
  std::ostringstream out, err;
  headless::HeadlessRunner runner(out, err);
  ASSERT_TRUE(runner.configure({})) << err.str();
  RegisterGameScenes(runner.engine().scenes());
  float narrowestGap = 1e9f, missionPeak = 0, rewardPeak = 0;
  Span missionRest{}, rewardRest{};
  int frames = 0;
  runner.setFrameObserver([&] {
    const platform::GameObject* mission = runner.engine().FindPath("Canvas/DailyMission");
    const platform::GameObject* reward = runner.engine().FindPath("Canvas/DailyReward");
    if (!mission || !reward) return;
    ++frames;
    const Span m = SpanOf(*mission), r = SpanOf(*reward);
    // The mission button stands on the right, where a right-to-left row begins.
    narrowestGap = std::min(narrowestGap, m.left - r.right);
    const float ms = mission->transform().localScale().x, rs = reward->transform().localScale().x;
    if (frames == 100) {  // the entrance over, before either pulse starts
      missionRest = m;
      rewardRest = r;
    }
    if (frames > 100) {
      missionPeak = std::max(missionPeak, ms);
      rewardPeak = std::max(rewardPeak, rs);
    }
  });
  // The entrance ends after 1.43 s; the pulses start 4 and 4.5 s later and take 1.4 and 1.6 s a beat.
  auto parsed = headless::ParseScript("wait 12\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  ASSERT_EQ(runner.run(parsed.commands), 0) << err.str();
  ASSERT_GT(frames, 600);
  // Both pulses were seen at their height, so the gap measured is the one they leave.
  EXPECT_GT(missionPeak, 1.07f);
  EXPECT_GT(rewardPeak, 1.025f);
  EXPECT_GT(narrowestGap, 0) << "the buttons overlap by " << -narrowestGap << " units";
  // Even at both heights at once, the two still stand apart.
  const float missionCentre = (missionRest.left + missionRest.right) / 2,
              rewardCentre = (rewardRest.left + rewardRest.right) / 2;
  const float worstGap = (missionCentre - (missionRest.right - missionRest.left) / 2 * missionPeak) -
                         (rewardCentre + (rewardRest.right - rewardRest.left) / 2 * rewardPeak);
  EXPECT_GE(worstGap, 10) << "at the height of both pulses";
}

TEST(StartSceneTest, TheBackdropOfAnOpenPanelKeepsTheMenuFromTaps) {
  MenuRun run = RunMenu(std::string(kMenuIn) + "tap Canvas/DailyMission\nwait 0.6\ntap Canvas/Word\nframes 2\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 1u);
  EXPECT_EQ(run.dumps[0]["scene"], "start");
  EXPECT_EQ(run.dumps[0]["values"]["start.dastabandy"], 0);
}

TEST(StartSceneTest, ClaimingTheDoneMissionsPaysAndFliesCoinsToTheCounter) {
  MenuRun run = RunMenu(std::string("pref DailyMission_Date string 20261222\npref DailyMission_Day int 1\n") +
                            "pref DailyMission_1_Complete int 1\npref DailyMission_2_Complete int 1\n" + kMenuIn +
                            "tap Canvas/DailyMission\nwait 0.6\ndump\ntap " + kMissions + "Claim\nwait 0.5\ndump\n" +
                            "wait 2.5\ndump\n",
                        OnDay("2026-12-22 12:00:00"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 3u);
  EXPECT_EQ(ObjectAt(run.dumps[0], kMissions + "Claim")["interactable"], true);
  EXPECT_EQ(ObjectAt(run.dumps[0], kMissions + "Mission 2/Status")["picture"], "✅");

  const json& flying = run.dumps[1];
  EXPECT_EQ(flying["values"]["emtiyazmanager.emtiyaz"], 35);
  EXPECT_EQ(flying["prefs"]["DailyMission_RewardClaimed"], 1);
  EXPECT_GE(ShownUnder(flying, "Canvas/Missions/CoinLayer/Coin ("), 1u);

  // Every coin has landed on the counter and gone; the counter shows the new balance.
  const json& landed = run.dumps[2];
  EXPECT_EQ(ShownUnder(landed, "Canvas/Missions/CoinLayer/Coin ("), 0u);
  EXPECT_EQ(Text(landed, "Canvas/Coins/Amount"), "35");
}

TEST(StartSceneTest, TheRewardButtonOpensTheCalendarAndAServerDateGrantsDayOne) {
  MenuRun run = RunMenu(std::string(kMenuIn) + "http 200 Tue, 22 Dec 2026 20:29:00 GMT\n" +
                            "tap Canvas/DailyReward\nwait 0.6\ndump\n" + "tap " + kCalendar + "Claim\nwait 0.5\ndump\n" +
                            "wait 2.5\ndump\n" + "tap Canvas/DailyReward\nwait 0.6\ndump\n",
                        OnDay("2026-12-22 12:00:00"));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 4u);

  const json& open = run.dumps[0];
  EXPECT_TRUE(Shown(open, kCalendar + "Day 1/Gift"));
  EXPECT_FALSE(Shown(open, kCalendar + "Day 1/Lock"));
  for (int day = 2; day <= 7; ++day) {
    EXPECT_TRUE(Shown(open, kCalendar + "Day " + std::to_string(day) + "/Lock")) << day;
    EXPECT_FALSE(Shown(open, kCalendar + "Day " + std::to_string(day) + "/Check")) << day;
  }
  EXPECT_EQ(Text(open, kCalendar + "Day 1/Coins"), "۱۰ سکه");

  const json& granted = run.dumps[1];
  EXPECT_EQ(granted["values"]["emtiyazmanager.emtiyaz"], 30);
  EXPECT_EQ(granted["prefs"]["DailyReward_LastClaimDate"], "2026-12-22");
  EXPECT_GE(ShownUnder(granted, "Canvas/Calendar/CoinLayer/Coin ("), 1u);

  // The celebration ends: the day moves on and the calendar closes by itself.
  const json& closed = run.dumps[2];
  EXPECT_EQ(closed["prefs"]["DailyReward_CurrentDay"], 1);
  EXPECT_FALSE(Shown(closed, kCalendar + "Claim"));
  EXPECT_EQ(ShownUnder(closed, "Canvas/Calendar/CoinLayer/Coin ("), 0u);
  EXPECT_EQ(Text(closed, "Canvas/Coins/Amount"), "30");

  // With nothing due, a tap still shows the calendar: day 1 taken, day 2 next.
  const json& again = run.dumps[3];
  EXPECT_TRUE(Shown(again, kCalendar + "Claim"));
  EXPECT_TRUE(Shown(again, kCalendar + "Day 1/Check"));
  EXPECT_TRUE(Shown(again, kCalendar + "Day 2/Gift"));
}

TEST(StartSceneTest, AVideoWatchedToItsEndPaysTenCoinsAndOneClosedEarlyPaysNothing) {
  MenuRun run = RunMenu(std::string(kMenuIn) + "ad request fill\nad show reward\ntap Canvas/FreeCoins\nframes 5\ndump\n" +
                        "ad request fill\nad show close\ntap Canvas/FreeCoins\nframes 5\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_EQ(run.dumps[0]["values"]["emtiyazmanager.emtiyaz"], 30);
  EXPECT_EQ(AnimCalls(run.dumps[0], "Canvas/CoinGain", "animads"), 1u);
  EXPECT_EQ(AnimCalls(run.dumps[0], "Canvas/VideoClosed", "closeAds"), 0u);
  EXPECT_EQ(run.dumps[1]["values"]["emtiyazmanager.emtiyaz"], 30);
  EXPECT_EQ(AnimCalls(run.dumps[1], "Canvas/CoinGain", "animads"), 0u);
  EXPECT_EQ(AnimCalls(run.dumps[1], "Canvas/VideoClosed", "closeAds"), 1u);
}

TEST(StartSceneTest, TheNativeBannerShowsInItsAreaOnceAnAdHasCome) {
  MenuRun run = RunMenu("frames 2\ndump\nwait 11\ndump\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.dumps.size(), 2u);
  EXPECT_FALSE(Shown(run.dumps[0], "Canvas/NativeAd/AdButton"));
  EXPECT_TRUE(Shown(run.dumps[1], "Canvas/NativeAd/AdButton"));
  EXPECT_EQ(Text(run.dumps[1], "Canvas/NativeAd/AdButton/Title"), "Headless ad");
}

TEST(StartSceneTest, TheNativeAdsTextsFollowTheAdsOwnDirectionAndItsPanelStandsClearOfTheBanner) {
  platform::ClassValues::instance().ResetAll();
  std::ostringstream out, err;
  headless::HeadlessRunner runner(out, err);
  ASSERT_TRUE(runner.configure({})) << err.str();
  RegisterGameScenes(runner.engine().scenes());
  ASSERT_EQ(runner.run(headless::ParseScript("wait 11\n").commands), 0) << err.str();
  platform::GameObject* canvas = nullptr;
  for (platform::GameObject* root : runner.engine().roots())
    if (root->name() == "Canvas") canvas = root;
  ASSERT_NE(canvas, nullptr);
  platform::GameObject* display = canvas->Find("NativeAd/AdButton");
  ASSERT_NE(display, nullptr);
  ASSERT_TRUE(display->activeInHierarchy());

  // Title, description and call to action come from the ad network, in whatever
  // language: plain labels (direction from the text), never below the smallest size.
  for (const char* path : {"Title", "Description", "Action/Text"}) {
    platform::GameObject* o = display->Find(path);
    ASSERT_NE(o, nullptr) << path;
    const platform::Text* text = o->GetComponent<platform::Text>();
    ASSERT_NE(text, nullptr) << path << " is not a plain label";
    EXPECT_FALSE(text->rightToLeft());
    EXPECT_EQ(text->minFontSize(), StartPanels::kAdTextSize) << path;
    EXPECT_FALSE(text->text().empty()) << path;
  }
  EXPECT_EQ(StartPanels::kAdTextSize, 28);

  // Its whole panel stands above the band the standard banner covers at the foot.
  platform::Vec3 corners[4];
  display->rectTransform()->worldCorners(corners);
  float bottom = corners[0].y;
  for (const platform::Vec3& c : corners) bottom = std::min(bottom, c.y);
  const platform::sdl::AdOverlay::Box strip = platform::sdl::AdOverlay::StripBox({});
  EXPECT_GE(bottom, strip.centre.y + strip.size.y / 2);
}

TEST(StartSceneTest, AProgramThatCannotQuitHidesTheQuitButtonAndClosesUpTheTopRow) {
  struct Case {
    bool canQuit;
    bool quitShown;
    double counterX;  // between settings and quit, or at the row's end as on the level pages
    bool quitAsked;   // a tap where the quit button stands asks to quit
  };
  const Case cases[] = {{true, true, 0, true}, {false, false, -380, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.canQuit ? "can quit" : "cannot quit");
    platform::ClassValues::instance().ResetAll();
    std::ostringstream out, err;
    headless::HeadlessRunner runner(out, err);
    ASSERT_TRUE(runner.configure({})) << err.str();
    SceneOptions options;
    options.canQuit = c.canQuit;
    RegisterGameScenesWith(runner.engine().scenes(), options);
    ASSERT_EQ(runner.run(headless::ParseScript(std::string(kMenuIn) + "dump\ntap Canvas/Quit\ndump\n").commands), 0)
        << err.str();
    const std::vector<json> d = DumpsIn(out.str());
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(Shown(d[0], "Canvas/Quit"), c.quitShown);
    EXPECT_EQ(ObjectAt(d[0], "Canvas/Coins")["pos"], json::array({c.counterX, 850}));
    EXPECT_EQ(ObjectAt(d[0], "Canvas/Settings")["pos"], json::array({430, 850}));
    bool asked = false;
    for (const json& line : d[1]["log"]) asked = asked || line["text"] == "quit requested";
    EXPECT_EQ(asked, c.quitAsked);
  }
}

}  // namespace
}  // namespace kalameh::test
