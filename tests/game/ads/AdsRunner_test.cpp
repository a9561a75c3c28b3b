// The ad placements end to end through the headless runner, on a fixture scene that
// holds all four of them, the coin counter, both effects and a mission manager.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/ads/AdOrvel.h"
#include "game/ads/BigNativeAd.h"
#include "game/ads/VideoAd.h"
#include "game/ads/banner.h"
#include "game/menu/animCloseAds.h"
#include "game/menu/animads.h"
#include "game/missions/DailyMissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/ClassValues.h"
#include "platform/ui/Text.h"
#include "game/play/gamemaneger.h"
#include "game/proverb/gamemaneger3.h"
#include "game/state/emtiyazmanager.h"
#include "support/DumpReading.h"
#include "support/ScriptRun.h"

namespace kalameh::test {
namespace {

using nlohmann::json;

// Drives whole scenes through text scripts and checks the JSON dumps they leave behind. Three
// scenes are registered by name: one with all four placements and two small play scenes. Each test
// hands a script to Run, gets one dump per "dump" line in script order, and compares components,
// values, prefs, log lines, network calls and played animations between dumps. Static class values
// such as the coin balance outlive a scene, so the fixture resets them around each test.
template <class Effect>
void AddEffect(platform::Engine& engine, const std::string& name, const std::string& state) {
  platform::GameObject& object = engine.CreateObject(name);
  object.AddComponent<platform::Animator>().addState(state);
  object.AddComponent<Effect>();
}

// Builds the scene the runner uses when a script has no load line. Views are wired into the
// component fields here by hand, and the object names and parents matter, because the tests look
// objects up by paths such as Canvas/NativeDisplay/Title.
void BuildAdsScene(platform::Engine& engine) {
  platform::GameObject& canvas = engine.CreateUIObject("Canvas");
  auto& coins = engine.CreateObject("Coins").AddComponent<emtiyazmanager>();
  coins.emtiyaz_text = &engine.CreateUIObject("CoinText", &canvas).AddComponent<platform::Text>();
  engine.CreateObject("Missions").AddComponent<DailyMissionManager>();
  AddEffect<animads>(engine, "CoinEffect", "animads");
  AddEffect<animCloseAds>(engine, "CloseEffect", "closeAds");
  engine.CreateObject("Interstitial").AddComponent<AdOrvel>();
  engine.CreateObject("Banner").AddComponent<banner>();
  engine.CreateObject("Video").AddComponent<VideoAd>();
  // The four native views are children of this one object, so switching it off takes picture,
  // title, body and action away together.
  platform::GameObject& display = engine.CreateUIObject("NativeDisplay", &canvas);
  auto& native = engine.CreateObject("Native").AddComponent<BigNativeAd>();
  native.adButton = &display;
  native.adIcon = &engine.CreateUIObject("Picture", &display).AddComponent<platform::RawImage>();
  native.adTitle = &engine.CreateUIObject("Title", &display).AddComponent<platform::Text>();
  native.adDescription = &engine.CreateUIObject("Body", &display).AddComponent<platform::Text>();
  native.adButtonText = &engine.CreateUIObject("Action", &display).AddComponent<platform::Text>();
}

// A play scene reduced to what the interstitial needs: its controller (with no level
// table, so it stays at its level start) and the interstitial placement.
template <class Controller>
void BuildPlayScene(platform::Engine& engine) {
  engine.CreateObject("Interstitial").AddComponent<AdOrvel>();
  engine.CreateObject("Controller").AddComponent<Controller>();
}

// The names are what a script's load line takes. Both play scenes come from the same template and
// differ only in the controller class.
void RegisterScenes(platform::SceneManager& scenes) {
  scenes.registerScene("start", BuildAdsScene);
  scenes.registerScene("game", BuildPlayScene<gamemaneger>);
  scenes.registerScene("game3", BuildPlayScene<gamemaneger3>);
}

class AdsRunnerTest : public ::testing::Test {
 protected:
  // The balance is a static value, so without this reset the ten coins paid in one test would
  // shift the 20 that the others start from.
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }
  void TearDown() override { platform::ClassValues::instance().ResetAll(); }

  // Runs one script from a fresh runner. The exit code check is not fatal and the dumps are
  // returned even after a failure, which is why the tests assert the number of dumps before they
  // index into them.
  std::vector<json> Run(const std::string& script) {
    const ScriptRun::Result r = ScriptRun(RegisterScenes).run(script);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.dumps;
  }
  // Flattens a dump section into plain strings; an entry is either a string or an object with a
  // text field. The section has to exist, since the const index operator of nlohmann::json does
  // not create an absent key.
  static std::vector<std::string> Texts(const json& dump, const char* section) {
    std::vector<std::string> out;
    for (const auto& entry : dump[section])
      out.push_back(entry.is_string() ? entry.get<std::string>() : entry["text"].get<std::string>());
    return out;
  }
  static json Object(const json& dump, const std::string& path) { return RequireObject(dump, path); }
};

// The script queues the outcome of a showing before the call that leads to it. Three frames are
// enough for the interstitial to be ready and the banner displayed, while the native ad waits 10
// seconds after its start, hence the "wait 11" before the last dump.
TEST_F(AdsRunnerTest, AnInterstitialShowsAndReloadsARewardedVideoPaysTenAndTheNativeBannerAppears) {
  using ::testing::Contains;
  using ::testing::IsSupersetOf;
  const auto d = Run(
      "frames 3\n"
      "dump\n"
      "ad show reward\n"
      "call AdOrvel.Show\n"
      "dump\n"
      "ad request fill\n"
      "ad show reward\n"
      "call VideoAd.Request\n"
      "frames 1\n"
      "dump\n"
      "wait 11\n"
      "dump\n");
  ASSERT_EQ(d.size(), 4u);
  const json& ready = d[0]["components"]["AdOrvel"];
  const std::string zone = ready["ZoneID"];
  const std::string first = ready["_responseId"];
  EXPECT_EQ(ready["isAdReady"], true);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(d[0]["components"]["banner"]["bannerType"], 1);
  EXPECT_THAT(Texts(d[0], "ads"), Contains("displayBanner"));

  // The interstitial pays nothing, and its close asks for the next one.
  EXPECT_THAT(Texts(d[1], "ads"), IsSupersetOf({"showFullScreen " + first, "requestInterstitial " + zone}));
  EXPECT_THAT(Texts(d[1], "log"), IsSupersetOf({"onOpenAd " + zone, "onReward " + zone, "onCloseAd " + zone}));
  EXPECT_EQ(d[1]["components"]["AdOrvel"]["isShowingAd"], false);
  // The interstitial was scripted to reach its reward and logged onReward, yet the balance stays
  // at the starting 20.
  EXPECT_EQ(d[1]["values"]["emtiyazmanager.emtiyaz"], 20);

  // The rewarded video pays 20 + 10 = 30, in the live value and in the saved preference alike.
  EXPECT_EQ(d[2]["values"]["emtiyazmanager.emtiyaz"], 30);
  EXPECT_EQ(d[2]["prefs"]["myEmtiyaz"], 30);
  // The placement keeps the balance it read before adding the reward, so 20 here belongs with 30
  // above. The reward flag is already false because the close that follows clears it.
  EXPECT_EQ(d[2]["components"]["VideoAd"]["emtiyaz"], 20);
  EXPECT_EQ(d[2]["components"]["VideoAd"]["reward"], false);
  EXPECT_THAT(Texts(d[2], "log"), Contains("✅ مأموریت ویدیو در DailyMissionManager ثبت شد."));
  std::vector<std::string> played;
  for (const auto& call : d[2]["anim"]) played.push_back(call["name"]);
  // An exact comparison: the closed-early effect must not play as well when the close comes after
  // a reward.
  EXPECT_EQ(played, std::vector<std::string>{"animads"});
  EXPECT_EQ(Object(d[3], "Canvas/CoinText")["text"], "30");

  const json& native = d[3]["components"]["BigNativeAd"];
  EXPECT_EQ(native["isLoading"], false);
  EXPECT_EQ(native["retryStep"], 0);
  EXPECT_EQ(native["retryDelays"], json::array({5.0, 10.0, 20.0, 30.0}));
  // Title sits under NativeDisplay, so its shown flag also tells whether the whole display is on.
  EXPECT_EQ(Object(d[3], "Canvas/NativeDisplay/Title")["shown"], true);
  EXPECT_EQ(Object(d[3], "Canvas/NativeDisplay/Title")["text"], "Headless ad");
  EXPECT_THAT(Texts(d[3], "log"), Contains("Native ad shown."));
}

// Same path as the rewarded video, but the showing is scripted to end without a reward: the
// balance stays at 20 and closeAds is the single animation played.
TEST_F(AdsRunnerTest, AVideoClosedEarlyPaysNothingAndPlaysTheClosedEarlyEffect) {
  const auto d = Run(
      "frames 3\n"
      "dump\n"
      "ad show close\n"
      "call VideoAd.Request\n"
      "frames 1\n"
      "dump\n");
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[1]["values"]["emtiyazmanager.emtiyaz"], 20);
  std::vector<std::string> played;
  for (const auto& call : d[1]["anim"]) played.push_back(call["name"]);
  EXPECT_EQ(played, std::vector<std::string>{"closeAds"});
}

// Checks that a script can reach the operations by class and method name. Only a few frames run,
// far less than the native ad's 10 second wait, so its request in the second dump comes from the
// call and not from its start.
TEST_F(AdsRunnerTest, ThePlacementsOperationsAreCallableByName) {
  const auto d = Run(
      "frames 3\n"
      "dump\n"
      "call banner.Hide\n"
      "call banner.showbanner\n"
      "call AdOrvel.Request\n"
      "call BigNativeAd.RequestAd\n"
      "frames 1\n"
      "dump\n"
      "call BigNativeAd.ReloadAd\n"
      "dump\n");
  ASSERT_EQ(d.size(), 3u);
  const std::string bannerId = d[0]["components"]["banner"]["_responseId"];
  // A superset is enough because answers to these requests may add further calls. The first
  // element is spelled as std::string so that the whole list has one element type.
  EXPECT_THAT(Texts(d[1], "ads"),
              ::testing::IsSupersetOf({std::string("hideBanner"), "showBanner " + bannerId,
                                       "requestInterstitial " + d[0]["components"]["AdOrvel"]["ZoneID"].get<std::string>(),
                                       "requestNative " + d[0]["components"]["BigNativeAd"]["zoneId"].get<std::string>()}));
  EXPECT_EQ(Object(d[1], "Canvas/NativeDisplay/Title")["shown"], true);
  EXPECT_EQ(Object(d[2], "Canvas/NativeDisplay/Title")["shown"], false);
  // The ads section holds only the calls since the previous dump, so empty means that ReloadAd hid
  // the display and asked the network for nothing.
  EXPECT_THAT(Texts(d[2], "ads"), ::testing::IsEmpty());
}

// Each controller is tried on both sides of its mark. From 3 the counter goes to 4 on entry and 5
// on the transition, which shows nothing; from 4 it goes to 5 and then 6, which shows the ad and
// sets the counter back to 0.
TEST_F(AdsRunnerTest, ThePlayControllersShowTheInterstitialWhenTheirCounterPassesItsMark) {
  struct Case {
    std::string scene, controller;
    int savedCounter;
    bool shows;
    int counterAfter;
  };
  // The scene entry counts one, the level transition one more. The picture controller
  // shows above 5, the proverb controller from 6.
  const std::vector<Case> cases{
      {"game", "gamemaneger", 3, false, 5},
      {"game", "gamemaneger", 4, true, 0},
      {"game3", "gamemaneger3", 3, false, 5},
      {"game3", "gamemaneger3", 4, true, 0},
  };
  for (const Case& c : cases) {
    const auto d = Run("pref shemareshClick int " + std::to_string(c.savedCounter) + "\n" +
                       "load " + c.scene + "\n" +
                       "frames 3\n"
                       "dump\n"
                       "call " + c.controller + ".GoToNextLevel\n"
                       "dump\n");
    ASSERT_EQ(d.size(), 2u) << c.scene;
    const json& ready = d[0]["components"]["AdOrvel"];
    // Without a ready ad the cases that expect no showing would pass whatever the counter did.
    ASSERT_EQ(ready["isAdReady"], true) << c.scene;
    // The identifier is read from the dump before the transition, because closing the interstitial
    // requests another ad, which may bring a new one.
    bool shown = false;
    for (const std::string& call : Texts(d[1], "ads"))
      shown = shown || call == "showFullScreen " + ready["_responseId"].get<std::string>();
    EXPECT_EQ(shown, c.shows) << c.scene << " from " << c.savedCounter;
    EXPECT_EQ(d[1]["prefs"]["shemareshClick"], c.counterAfter) << c.scene << " from " << c.savedCounter;
  }
}

}  // namespace
}  // namespace kalameh::test
