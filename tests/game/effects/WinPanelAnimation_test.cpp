// The win panel: its opening (timings and end values), the button's pulse, the coin
// flight, the closing with or without a completion, and the authored scales coming
// back however often the panel opens.

#include "game/effects/WinPanelAnimation.h"

#include <gtest/gtest.h>

#include <functional>

#include "backends/scripted/HeadlessServices.h"
#include "platform/object/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace kalameh::test {
namespace {

using platform::GameObject;
using platform::LogLevel;
using platform::Transform;
using platform::Vec3;

constexpr double kFrame = 1.0 / 60.0;
// Compared whole with the logged line, so a change to the component's wording must be made here
// too.
constexpr char kNoRewardCoin[] = "Reward Coin در WinPanelAnimation وصل نشده است.";
constexpr char kNoCoinTarget[] = "Coin Target در WinPanelAnimation وصل نشده است.";

// Authored scales, all different, so a part that ends at another's scale shows.
const Vec3 kPanel{1.1f, 1.2f, 1};
const Vec3 kTitle{0.9f, 0.8f, 1};
const Vec3 kImage{1.3f, 1.3f, 1};
const Vec3 kAnswer{0.7f, 0.7f, 1};
const Vec3 kReward{1.05f, 1.05f, 1};
const Vec3 kButton{0.95f, 0.85f, 1};
const Vec3 kCoinAt{-200, -150, 0};
const Vec3 kTargetAt{-400, 880, 0};

// Compares each component by itself, for values that come out of arithmetic such as kPanel * 0.8f.
// End scales are compared with == instead, because a finished tween must land on them exactly.
bool Near(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}

// The defaults give a fully wired panel under a canvas. A test switches off one piece of wiring,
// or passes tune to change the component's own settings.
struct Options {
  bool rewardCoin = true;
  bool coinTarget = true;
  bool canvas = true;
  std::function<void(WinPanelAnimation&)> tune;
};

// Builds a complete win panel in code, opens and closes it, and measures on whole frames when each
// part moves and where it ends. BuildPanel wires the parts and leaves the panel hidden, Open shows
// and plays it, and RunFor and FirstTime advance the engine. The fields point into the panel built
// last, so they are stale after a TearDown until BuildPanel runs again.
class WinPanelAnimationTest : public EngineFixture {
 protected:

  WinPanelAnimation& BuildPanel(const Options& options = {}) {
    platform::Engine::BuildScope scope(engine);
    GameObject& root = engine.CreateUIObject("Canvas");
    if (options.canvas) root.AddComponent<platform::Canvas>();
    // Must be set before the first Part call, because Part parents each new object to panelObject.
    panelObject = &engine.CreateUIObject("WinPanel", &root);
    WinPanelAnimation& p = panelObject->AddComponent<WinPanelAnimation>();
    p.mainPanel = Part("Body", kPanel);
    p.winTitle = Part("Title", kTitle);
    p.imageAndPlus = Part("Picture", kImage);
    p.answerText = Part("AnswerText", kAnswer);
    p.rewardArea = Part("Reward", kReward);
    p.nextButton = Part("Next", kButton);
    // The coin sits under the reward area, so it inherits that part's scale. Its place is
    // therefore set with setPosition and not as a local position, and the flight tests compare
    // position() with the same kCoinAt.
    coin = &engine.CreateUIObject("Coin", &p.rewardArea->gameObject());
    coin->AddComponent<platform::Image>();
    coin->transform().setPosition(kCoinAt);
    // The coin object exists even when it is not wired, so a test can still check whether it was
    // hidden.
    if (options.rewardCoin) p.rewardCoin = coin->transform();
    GameObject& target = engine.CreateUIObject("CoinCounter", &root);
    target.transform().setLocalPosition(kTargetAt);
    if (options.coinTarget) p.coinTarget = target.transform();
    // Runs after the wiring and before the panel is hidden, so tune can override anything set
    // above.
    if (options.tune) options.tune(p);
    panelObject->SetActive(false);  // hidden while a level is in play
    panel = &p;
    return p;
  }
  Transform& Part(const std::string& name, Vec3 scale) {
    Transform& t = engine.CreateUIObject(name, panelObject).transform();
    t.setLocalScale(scale);
    return t;
  }
  // Shows the panel and plays the opening, as the play controllers do.
  void Open() {
    panelObject->SetActive(true);
    panel->PlayAnimation();
  }
  // Runs whole frames of 1/60 s until `seconds` have passed since the last call began.
  void RunFor(double seconds) { engine.RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

  // Runs frames until cond holds (at most 4 s) and gives the time it first held, in
  // seconds of tween time after the opening began (frame n has advanced tweens n/60 s).
  double FirstTime(const std::function<bool()>& cond) {
    // Time counts from this call and not from the opening, so a caller that waits twice adds the
    // two results. The condition is first tried after one frame. A timeout gives -1, which lies
    // far outside the tolerance of ExpectAround.
    for (int frame = 1; frame <= 240; ++frame) {
      engine.RunFrames(1);
      if (cond()) return frame * kFrame;
    }
    return -1;
  }
  // To one frame: in the frame that first reaches `ideal`, or the one before or after.
  static void ExpectAround(double observed, double ideal, const char* what) {
    // Rounds the ideal time up to the end of the frame that reaches it: 0.56 s is 33.6 frames, so
    // frame 34, or 0.567 s. Taking off 1e-9 keeps a whole count whole; 0.35 s stays at frame 21
    // even if the division gives a hair more.
    const double reaching = std::ceil(ideal / kFrame - 1e-9) * kFrame;
    EXPECT_NEAR(observed, reaching, kFrame + 1e-9) << what << ": " << observed << " s, expected " << ideal << " s";
  }
  std::vector<GameObject*> FlyingCoins() const {
    std::vector<GameObject*> out;
    GameObject& root = *engine.FindPath("Canvas");
    for (std::size_t i = 0; i < root.childCount(); ++i) {
      GameObject& child = root.child(i);
      // rfind with position 0 is a prefix test. It takes the copies named "Coin (" and leaves out
      // "CoinCounter", which is also a child of the canvas. A coin whose destruction is already
      // requested counts as landed.
      if (child.name().rfind("Coin (", 0) == 0 && !child.destroyRequested()) out.push_back(&child);
    }
    return out;
  }
  Vec3 Scale(const platform::Ref<Transform>& t) const { return t->localScale(); }
  std::vector<platform::HeadlessLog::Line> TakeLog() { return services.log()->take(); }

  platform::HeadlessServices services{engine};
  GameObject* panelObject = nullptr;
  GameObject* coin = nullptr;
  WinPanelAnimation* panel = nullptr;
};

TEST_F(WinPanelAnimationTest, TheOpeningStartsFromItsStartingValues) {
  WinPanelAnimation& p = BuildPanel();
  Open();
  // No frame has run since Open, so these values must be set by PlayAnimation itself and not by
  // the first tween update.
  EXPECT_TRUE(Near(Scale(p.mainPanel), kPanel * 0.8f));
  EXPECT_EQ(Scale(p.winTitle), (Vec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(p.winTitle->localRotationZ(), -8);
  for (const auto* part : {&p.imageAndPlus, &p.answerText, &p.rewardArea, &p.nextButton})
    EXPECT_EQ(Scale(*part), (Vec3{0, 0, 0}));
}

TEST_F(WinPanelAnimationTest, ThePartsPopInAtTheirMomentsAndEndAtTheirAuthoredScales) {
  // The part is a pointer to member, so that a case can name it before any panel exists and apply
  // it to the panel built for that case.
  struct Case {
    const char* name;
    platform::Ref<Transform> WinPanelAnimation::*part;
    Vec3 authored;
    double starts, ends;
  };
  const Case cases[] = {
      {"panel", &WinPanelAnimation::mainPanel, kPanel, 0, 0.35},
      {"title", &WinPanelAnimation::winTitle, kTitle, 0.1, 0.45},
      {"picture", &WinPanelAnimation::imageAndPlus, kImage, 0.35, 0.65},
      {"answer text", &WinPanelAnimation::answerText, kAnswer, 0.65, 0.95},
      {"next button", &WinPanelAnimation::nextButton, kButton, 1.15, 1.45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WinPanelAnimation& p = BuildPanel([] {
      Options o;
      // The pulse would carry the next button away from its authored scale again and blur the
      // moment it arrives.
      o.tune = [](WinPanelAnimation& w) { w.enableButtonPulse = false; };
      return o;
    }());
    Transform& t = *(p.*(c.part));
    Open();
    const Vec3 from = t.localScale();
    const double moved = FirstTime([&] { return t.localScale() != from; });
    // A delayed tween moves in the first frame past its delay.
    if (c.starts > 0) ExpectAround(moved, c.starts + kFrame, "first move");
    const double done = moved + FirstTime([&] { return t.localScale() == c.authored; });
    ExpectAround(done, c.ends, "at its authored scale");
    // Ends this case's scene so that the next BuildPanel starts from nothing. The framework calls
    // TearDown once more after the test body, so it has to bear being repeated.
    TearDown();
  }
}

TEST_F(WinPanelAnimationTest, TheTitleSwingsPastUprightBackAndIsUprightAtAboutHalfASecond) {
  WinPanelAnimation& p = BuildPanel();
  Open();
  // Starting values outside the swing, so the first real angle replaces each of them.
  float highest = -100, lowestAfterHigh = 100;
  bool passedHigh = false;
  const double upright = FirstTime([&] {
    const float r = p.winTitle->localRotationZ();
    highest = std::max(highest, r);
    // The title turns from -8 up past +8, back to -5 and then to 0. It also crosses 0 on the way
    // up, so an angle of 0 counts as upright only once the high side has been reached.
    if (r > 7.9f) passedHigh = true;
    if (passedHigh) lowestAfterHigh = std::min(lowestAfterHigh, r);
    return passedHigh && r == 0;
  });
  ExpectAround(upright, 0.56, "upright");
  EXPECT_GE(highest, 8.0f);            // out-back overshoots a little past +8
  EXPECT_NEAR(lowestAfterHigh, -5, 0.01);  // in-out-sine stops on -5
  RunFor(0.5);
  EXPECT_EQ(p.winTitle->localRotationZ(), 0);
  EXPECT_EQ(Scale(p.winTitle), kTitle);
}

TEST_F(WinPanelAnimationTest, TheRewardPopsInThenGetsAPunchThatEndsOnItsScale) {
  WinPanelAnimation& p = BuildPanel();
  Open();
  const double in = FirstTime([&] { return Scale(p.rewardArea) == kReward; });
  ExpectAround(in, 1.2, "reward in");
  bool punched = false;
  const double settled = in + FirstTime([&] {
    // The wait begins with the scale already equal to kReward. Without first seeing it leave by
    // more than 1e-3, the condition would hold at once and the punch would never be measured.
    if (!Near(Scale(p.rewardArea), kReward, 1e-3f)) punched = true;
    return punched && Scale(p.rewardArea) == kReward;
  });
  EXPECT_TRUE(punched);
  ExpectAround(settled, 1.45, "punch over");
}

TEST_F(WinPanelAnimationTest, TheNextButtonPulsesOnlyWhenAskedAndTheCoinsFlyEitherWay) {
  for (bool pulse : {true, false}) {
    SCOPED_TRACE(pulse ? "pulse" : "no pulse");
    Options o;
    o.tune = [pulse](WinPanelAnimation& w) { w.enableButtonPulse = pulse; };
    WinPanelAnimation& p = BuildPanel(o);
    Open();
    RunFor(1.45 + kFrame);
    float largest = 0, smallest = 100;
    for (int i = 0; i < 200; ++i) {  // past one grow and into the shrink
      engine.RunFrames(1);
      largest = std::max(largest, p.nextButton->localScale().x);
      smallest = std::min(smallest, p.nextButton->localScale().x);
    }
    if (pulse) {
      // With the pulse the x scale runs between 0.95 and 0.95 * 1.04 = 0.988. Without it both
      // extremes must equal the authored value exactly.
      EXPECT_NEAR(largest, kButton.x * 1.04f, 1e-4);
      EXPECT_NEAR(smallest, kButton.x, 1e-3);
      // The last frame is below the peak, which shows that the pulse turned back and did not stop
      // at its largest.
      EXPECT_LT(p.nextButton->localScale().x, largest);
    } else {
      EXPECT_EQ(largest, kButton.x);
      EXPECT_EQ(smallest, kButton.x);
    }
    EXPECT_FALSE(coin->activeSelf());
    TearDown();
  }
}

TEST_F(WinPanelAnimationTest, FiveCoinsFlyFromTheRewardToTheCounterAndAreDestroyedOnArrival) {
  BuildPanel();
  Open();
  RunFor(1.45);
  // 1.45 s is 87 frames, which must still show no coin; the coins appear in frame 88.
  EXPECT_TRUE(FlyingCoins().empty());
  engine.RunFrames(1);  // the button's pop-in completed: the coins leave
  std::vector<GameObject*> coins = FlyingCoins();
  ASSERT_EQ(coins.size(), 5u);
  EXPECT_FALSE(coin->activeSelf());
  GameObject& canvas = *engine.FindPath("Canvas");
  EXPECT_EQ(&canvas.child(canvas.childCount() - 1), coins.back());  // drawn above the panel
  // The raw pointers in coins dangle once a coin is destroyed. A Ref turns empty instead, and that
  // is how the loop below sees a landing.
  std::vector<platform::Ref<GameObject>> flying(coins.begin(), coins.end());
  for (auto* c : coins) {
    EXPECT_TRUE(c->activeSelf());
    EXPECT_TRUE(Near(c->transform().localScale(), Vec3{0.8f, 0.8f, 0.8f}, 0.02f) ||
                c->transform().localScale().x < 0.8f);
  }
  // Coin i waits 0.08 i s, then flies 0.7 s; the last lands 1.02 s after the first leaves.
  std::vector<double> landed(5, -1);
  std::vector<bool> movedEarly(5, false);
  for (int frame = 1; frame <= 90; ++frame) {
    engine.RunFrames(1);
    for (std::size_t i = 0; i < 5; ++i) {
      if (landed[i] < 0 && !flying[i]) landed[i] = frame * kFrame;
      // Allows one frame of slack before the coin's delay is over. Coin 4 waits 0.32 s and is
      // watched through frame 18 (0.300 s); coin 0 has no delay and is not watched at all.
      if (flying[i] && frame * kFrame < 0.08 * static_cast<double>(i) - kFrame &&
          !Near(flying[i]->transform().position(), kCoinAt, 0.5f))
        movedEarly[i] = true;
    }
  }
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(movedEarly[i]);
    // For coin 4 this is 0.32 + 0.7 s and one more frame, 1.037 s, which rounds up to frame 63.
    // The 90 frames of the loop leave room for that.
    ExpectAround(landed[i], 0.08 * static_cast<double>(i) + 0.7 + kFrame, "landed");
  }
}

TEST_F(WinPanelAnimationTest, ACoinReachesTheCounterSmallerJustBeforeItIsDestroyed) {
  BuildPanel();
  Open();
  RunFor(1.45 + kFrame);
  platform::Ref<GameObject> first = FlyingCoins().at(0);
  Vec3 last{}, lastScale{};
  bool approached = true;
  double far = 1e9;
  // Position and scale are read before each frame runs, so when the coin disappears they still
  // hold its last living frame.
  for (int frame = 0; frame < 60 && first; ++frame) {
    last = first->transform().position();
    lastScale = first->transform().localScale();
    const double distance = std::hypot(last.x - kTargetAt.x, last.y - kTargetAt.y);
    if (distance > far + 1e-3) approached = false;
    far = distance;
    engine.RunFrames(1);
  }
  EXPECT_FALSE(first);
  EXPECT_TRUE(approached);  // every frame closer
  EXPECT_LT(far, 3.0);      // its last frame, at the counter
  EXPECT_NEAR(lastScale.x, 0.45f, 0.02f);  // one frame short of 0.45, in-quad
}

TEST_F(WinPanelAnimationTest, WithoutACanvasTheCoinsFlyAtTheRootOfTheScene) {
  Options o;
  o.canvas = false;
  BuildPanel(o);
  Open();
  RunFor(1.45 + kFrame);
  int atRoot = 0;
  // The comparison gives 0 or 1, so the sum counts the coins. The top object is still named
  // "Canvas" here but has no Canvas component, so the coins find no canvas to go under.
  for (GameObject* root : engine.roots()) atRoot += root->name().rfind("Coin (", 0) == 0;
  EXPECT_EQ(atRoot, 5);
}

TEST_F(WinPanelAnimationTest, NoCoinFliesWhenTheCountIsZeroThoughTheRewardCoinHides) {
  Options o;
  o.tune = [](WinPanelAnimation& w) { w.flyingCoinCount = 0; };
  BuildPanel(o);
  Open();
  RunFor(2);
  EXPECT_TRUE(FlyingCoins().empty());
  EXPECT_FALSE(coin->activeSelf());
  // A count of zero is a valid setting: unlike a missing reference, it logs no warning.
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(WinPanelAnimationTest, AMissingRewardCoinOrTargetIsAWarningAndTheRestOfTheOpeningGoesOn) {
  struct Case {
    const char* name;
    bool rewardCoin, coinTarget;
    const char* warning;
  };
  const Case cases[] = {{"no reward coin", false, true, kNoRewardCoin},
                        {"no coin target", true, false, kNoCoinTarget},
                        {"neither", false, false, kNoRewardCoin}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Options o;
    o.rewardCoin = c.rewardCoin;
    o.coinTarget = c.coinTarget;
    WinPanelAnimation& p = BuildPanel(o);
    Open();
    RunFor(2);
    // Compares the whole log, so a second warning or any other line fails as well.
    EXPECT_EQ(TakeLog(), (std::vector<platform::HeadlessLog::Line>{{LogLevel::Warning, c.warning}}));
    EXPECT_TRUE(FlyingCoins().empty());
    // The reward coin hides only when a flight can start; with a reference missing it stays in
    // view.
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_TRUE(platform::TweenManager::of(p).IsTweening(*p.nextButton));  // the pulse runs
    EXPECT_EQ(Scale(p.rewardArea), kReward);
    TearDown();
  }
}

TEST_F(WinPanelAnimationTest, TheClosingShrinksEverythingHidesThePanelThenCallsItsCompletionOnce) {
  WinPanelAnimation& p = BuildPanel();
  Open();
  RunFor(3);
  int completions = 0;
  bool hiddenAtCompletion = false;
  p.CloseAnimation([&] {
    ++completions;
    // Records the panel's state inside the callback, since a look after the frame could not tell
    // whether hiding came first.
    hiddenAtCompletion = !panelObject->activeSelf();
  });
  EXPECT_FALSE(platform::TweenManager::of(p).TweensOf(*p.nextButton).empty());
  RunFor(0.2);
  for (const auto* part : {&p.winTitle, &p.imageAndPlus, &p.answerText, &p.rewardArea, &p.nextButton})
    EXPECT_EQ(Scale(*part), (Vec3{0, 0, 0}));
  // The parts are gone at 0.2 s but the panel itself closes until 0.3 s, so at this point it must
  // still be showing and the completion must still be waiting.
  EXPECT_TRUE(panelObject->activeSelf());
  EXPECT_EQ(completions, 0);
  const double closed = 0.2 + FirstTime([&] { return completions > 0; });
  ExpectAround(closed, 0.3, "closed");
  EXPECT_TRUE(hiddenAtCompletion);
  EXPECT_TRUE(Near(Scale(p.mainPanel), kPanel * 0.8f));
  RunFor(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(platform::TweenManager::of(p).IsTweening(*p.nextButton));  // the pulse is over
}

TEST_F(WinPanelAnimationTest, AClosingWithoutACompletionOnlyHidesThePanel) {
  WinPanelAnimation& p = BuildPanel();
  Open();
  RunFor(2);
  p.CloseAnimation();
  RunFor(0.3 + kFrame);
  EXPECT_FALSE(panelObject->activeSelf());
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(WinPanelAnimationTest, ClosingDuringTheOpeningShrinksFromWhereItStandsAndNoCoinFlies) {
  WinPanelAnimation& p = BuildPanel();
  Open();
  RunFor(0.5);
  const Vec3 image = Scale(p.imageAndPlus);
  ASSERT_GT(image.x, 0);
  // At 0.5 s the picture is half way through its pop-in, which runs from 0.35 to 0.65 s. The bound
  // of 1.2 times its authored scale leaves room for an ease that overshoots.
  ASSERT_LT(image.x, kImage.x * 1.2f);
  p.CloseAnimation();
  EXPECT_EQ(Scale(p.imageAndPlus), image);  // killed where it stood
  RunFor(0.15);
  EXPECT_GT(Scale(p.imageAndPlus).x, 0);
  EXPECT_LT(Scale(p.imageAndPlus).x, image.x);
  RunFor(0.05);
  EXPECT_EQ(Scale(p.imageAndPlus), (Vec3{0, 0, 0}));
  // Long enough for the next button's pop-in at 1.15 s and the coins after it to have shown, had
  // closing left them scheduled.
  RunFor(3);
  EXPECT_FALSE(panelObject->activeSelf());
  EXPECT_EQ(Scale(p.nextButton), (Vec3{0, 0, 0}));  // its delayed pop-in never came
  EXPECT_TRUE(FlyingCoins().empty());
  EXPECT_TRUE(coin->activeSelf());
}

TEST_F(WinPanelAnimationTest, EveryOpeningEndsAtTheAuthoredScalesHoweverItWasInterrupted) {
  Options o;
  o.tune = [](WinPanelAnimation& w) { w.enableButtonPulse = false; };
  WinPanelAnimation& p = BuildPanel(o);
  // The three moments catch the opening with the picture growing, with the next button not yet
  // begun, and fully settled.
  for (double interruptAt : {0.4, 1.0, 3.0}) {
    SCOPED_TRACE(interruptAt);
    Open();
    RunFor(interruptAt);
    p.CloseAnimation();
    RunFor(0.15);  // closing half way...
    // The parts now stand at partly shrunk scales. An opening that took its end values from where
    // the parts stand would finish too small, so the authored scales must be remembered from
    // before. The closing still in progress must not hide the panel later either.
    Open();        // ...the next win opens it again
    RunFor(0.2);
    Open();  // and an opening restarted while it runs
    RunFor(2);
    EXPECT_EQ(Scale(p.mainPanel), kPanel);
    EXPECT_EQ(Scale(p.winTitle), kTitle);
    EXPECT_EQ(Scale(p.imageAndPlus), kImage);
    EXPECT_EQ(Scale(p.answerText), kAnswer);
    EXPECT_EQ(Scale(p.rewardArea), kReward);
    EXPECT_EQ(Scale(p.nextButton), kButton);
    EXPECT_EQ(p.winTitle->localRotationZ(), 0);
    // Closes completely, 0.5 s against the 0.3 s needed, so the next round starts from a hidden
    // panel.
    p.CloseAnimation();
    RunFor(0.5);
  }
}

TEST_F(WinPanelAnimationTest, HidingThePanelStopsItsPartsTweensWhileFlyingCoinsLandOnTheirOwn) {
  WinPanelAnimation& p = BuildPanel();
  Open();
  RunFor(1.45 + 10 * kFrame);
  ASSERT_EQ(FlyingCoins().size(), 5u);
  ASSERT_TRUE(platform::TweenManager::of(p).IsTweening(*p.nextButton));
  // The flying coins are children of the canvas and not of the panel, so hiding the panel must
  // stop the tweens of its parts but not theirs.
  panelObject->SetActive(false);
  const Vec3 button = Scale(p.nextButton);
  for (const auto* part : {&p.mainPanel, &p.winTitle, &p.imageAndPlus, &p.answerText, &p.rewardArea, &p.nextButton})
    EXPECT_FALSE(platform::TweenManager::of(p).IsTweening(**part));
  RunFor(0.3);
  EXPECT_EQ(Scale(p.nextButton), button);
  // The coins left 9 frames before the hide and 18 more have run, 0.45 s in all. That is short of
  // the 0.7 s flight, so all five must still be there.
  EXPECT_EQ(FlyingCoins().size(), 5u);
  RunFor(1.2);
  EXPECT_TRUE(FlyingCoins().empty());
}

}  // namespace
}  // namespace kalameh::test
