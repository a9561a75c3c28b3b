// The entrance of a picture level: the question picture pops, the cells rise one after
// another, the keys appear and rise, the bottom buttons rise; letter taps and hints wait
// for its end. Stepped by the controller from each frame's elapsed time.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "game/play/PicturePlayFixture.h"
#include "game/state/emtiyazmanager.h"

namespace kalameh::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// When each thing began to move (or, for a key, showed), in game time after the frame
// that started the level, and the frame index it happened in.
struct Moment {
  double at = -1;
  int frame = -1;
};

struct Timeline {
  std::vector<Moment> cellStarts, keyShown, buttonStarts, buttonRests;
  Moment tapsAccepted;
  // Time after the start frame of every frame run, by index (index 0: the start frame).
  std::vector<double> frameTimes{0};

  // The index of the first frame whose time reaches t.
  int FrameReaching(double t) const {
    for (std::size_t i = 0; i < frameTimes.size(); ++i)
      if (frameTimes[i] >= t - 1e-9) return static_cast<int>(i);
    return static_cast<int>(frameTimes.size());
  }
};

class GamemanegerEntranceTest : public PicturePlayFixture {
 protected:
  // 8 cells (one word), 14 keys, and the bottom buttons asked for.
  void BuildEntrance(int bottomButtons, const std::function<void(PictureScene&)>& adjust = {}) {
    PictureSceneOptions options;
    options.table = {PictureLevel(1, {"abcdefgh"}, "abcdefghijklmn")};
    options.keyCount = 14;
    options.bottomButtons = bottomButtons;
    levelBtns::dastabandy = 1;
    scene = BuildPictureScene(engine, options);
    if (adjust) adjust(scene);
    for (platform::GameObject* key : scene.keys) keyRest.push_back(key->transform().localPosition());
    for (platform::GameObject* b : scene.bottom) buttonRest.push_back(b->transform().localPosition());
    engine.RunFrames(1);  // the scene start: the level starts and so does its entrance
    started = engine.time().time;
    ASSERT_EQ(game().AllText.size(), 8u);
    // The grid's layout: cells 76 apart from the template's x, on their row's line.
    for (int i = 0; i < 8; ++i) cellRest.push_back({kCellTemplateX - 76.0f * static_cast<float>(i), 0, 0});
  }

  // Runs frames of the lengths `step` gives until 2.5 s have passed, noting each moment.
  Timeline Watch(const std::function<double(int)>& step) {
    Timeline line;
    line.cellStarts.resize(8);
    line.keyShown.resize(scene.keys.size());
    line.buttonStarts.resize(scene.bottom.size());
    line.buttonRests.resize(scene.bottom.size());
    // The start frame itself: the first cell has not begun (the picture pops first).
    for (int frame = 1; engine.time().time - started < 2.5; ++frame) {
      engine.Step(step(frame));
      const double now = engine.time().time - started;
      line.frameTimes.push_back(now);
      const Moment here{now, frame};
      for (std::size_t i = 0; i < 8; ++i)
        if (line.cellStarts[i].frame < 0 && game().AllText[i]->transform().localPosition().y != 0)
          line.cellStarts[i] = here;
      for (std::size_t i = 0; i < scene.keys.size(); ++i)
        if (line.keyShown[i].frame < 0 && scene.keys[i]->activeSelf()) line.keyShown[i] = here;
      for (std::size_t i = 0; i < scene.bottom.size(); ++i) {
        const platform::Vec3 p = scene.bottom[i]->transform().localPosition();
        if (line.buttonStarts[i].frame < 0 && p != buttonRest[i]) line.buttonStarts[i] = here;
        if (line.buttonStarts[i].frame >= 0 && line.buttonRests[i].frame < 0 && p == buttonRest[i])
          line.buttonRests[i] = here;
      }
      if (line.tapsAccepted.frame < 0 && !game().isStageAnimating) line.tapsAccepted = here;
    }
    return line;
  }

  // A moment is right to one frame when it came in the frame that first reached its
  // time, or the one before or after.
  static void ExpectAt(const Timeline& line, const Moment& m, double ideal, const std::string& what) {
    const int expected = line.FrameReaching(ideal);
    EXPECT_GE(m.frame, expected - 1) << what << " came at " << m.at << " s, expected " << ideal << " s";
    EXPECT_LE(m.frame, expected + 1) << what << " came at " << m.at << " s, expected " << ideal << " s";
  }

  // The picture's pop is stepped frame by frame and so ends on a whole frame, within one
  // frame of 0.22 s; from then on every wait runs on the routine's own clock, so each
  // later moment comes within one frame of its time counted from the pop's end: the
  // timeline does not drift, however long it runs and whatever the frame times.
  void ExpectEdgeCaseTimeline(const Timeline& line) {
    ExpectAt(line, line.cellStarts[0], 0.22, "first cell");
    const double popEnd = line.cellStarts[0].at;
    auto expectOnTimeline = [&](const Moment& m, double ideal, const std::string& what) {
      ExpectAt(line, m, popEnd + (ideal - 0.22), what);
    };
    for (std::size_t i = 1; i < 8; ++i)
      expectOnTimeline(line.cellStarts[i], 0.22 + 0.055 * static_cast<double>(i), "cell " + std::to_string(i));
    expectOnTimeline(line.cellStarts[7], 0.605, "last cell");
    expectOnTimeline(line.keyShown[0], 0.78, "first key");
    for (std::size_t i = 1; i < 14; ++i)
      expectOnTimeline(line.keyShown[i], 0.78 + 0.035 * static_cast<double>(i), "key " + std::to_string(i));
    expectOnTimeline(line.keyShown[13], 1.235, "last key");
    expectOnTimeline(line.buttonStarts[0], 1.39, "bottom button 0");
    expectOnTimeline(line.buttonStarts[1], 1.47, "bottom button 1");
    expectOnTimeline(line.buttonStarts[2], 1.55, "bottom button 2");
    expectOnTimeline(line.tapsAccepted, 1.78, "taps accepted");
    expectOnTimeline(line.buttonRests[2], 1.77, "last bottom button at rest");
    // Nothing comes early: each thing waits for the one before it.
    for (std::size_t i = 1; i < 8; ++i) EXPECT_GT(line.cellStarts[i].frame, line.cellStarts[i - 1].frame);
    for (std::size_t i = 1; i < 14; ++i) EXPECT_GT(line.keyShown[i].frame, line.keyShown[i - 1].frame);
  }

  void ExpectEverythingAtRest() {
    for (std::size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(game().AllText[i]->transform().localPosition(), cellRest[i]) << "cell " << i;
      EXPECT_EQ(game().AllText[i]->transform().localScale(), (platform::Vec3{1, 1, 1})) << "cell " << i;
    }
    for (std::size_t i = 0; i < scene.keys.size(); ++i) {
      EXPECT_EQ(scene.keys[i]->transform().localPosition(), keyRest[i]) << "key " << i;
      EXPECT_TRUE(scene.keys[i]->activeSelf()) << "key " << i;
    }
    for (std::size_t i = 0; i < scene.bottom.size(); ++i)
      EXPECT_EQ(scene.bottom[i]->transform().localPosition(), buttonRest[i]) << "button " << i;
  }

  double started = 0;
  std::vector<platform::Vec3> cellRest, keyRest, buttonRest;
};

TEST_F(GamemanegerEntranceTest, EightCellsFourteenKeysAndThreeButtonsFollowTheTimelineAtSixtyFrames) {
  BuildEntrance(3);
  EXPECT_TRUE(game().isStageAnimating);
  for (platform::GameObject* key : scene.keys) EXPECT_FALSE(key->activeSelf());
  const Timeline line = Watch([](int) { return kFrame; });
  ExpectEdgeCaseTimeline(line);
  ExpectEverythingAtRest();
}

TEST_F(GamemanegerEntranceTest, TheTimelineHoldsWithUnevenFrameTimes) {
  BuildEntrance(3);
  const double lengths[] = {1.0 / 30, 1.0 / 120, 1.0 / 50, 1.0 / 90, 1.0 / 45};
  const Timeline line = Watch([&](int frame) { return lengths[static_cast<std::size_t>(frame) % 5]; });
  ExpectEdgeCaseTimeline(line);
  ExpectEverythingAtRest();
}

TEST_F(GamemanegerEntranceTest, WithoutBottomButtonsTheEntranceEndsAfterTheKeysPause) {
  BuildEntrance(0);
  const Timeline line = Watch([](int) { return kFrame; });
  const double popEnd = line.cellStarts[0].at;
  ExpectAt(line, line.keyShown[13], popEnd + 1.235 - 0.22, "last key");
  // 0.22 + 8 x 0.055 + 0.12 + 14 x 0.035 + 0.12, without the buttons' 0.15 s.
  ExpectAt(line, line.tapsAccepted, popEnd + 1.39 - 0.22, "taps accepted");
  ExpectEverythingAtRest();
}

TEST_F(GamemanegerEntranceTest, TheQuestionPicturePopsFromItsFirstFrameAndEndsAtItsOwnScale) {
  const platform::Vec3 authored{1.2f, 1.4f, 1};
  BuildEntrance(0, [&](PictureScene& s) {
    s.controller->ImgSoal->transform().setLocalScale(authored);
    s.cellTemplate->transform().setLocalScale({0.6f, 0.6f, 1});
  });
  // In the start frame the pop already moved by one frame's progress.
  const double u = kFrame / 0.22;
  const double s = 0.75 + 0.25 * (1 - std::pow(1 - u, 3)) + 0.04 * std::sin(std::numbers::pi * u);
  const platform::Vec3 now = game().ImgSoal->transform().localScale();
  EXPECT_NEAR(now.x, authored.x * s, 1e-5);
  EXPECT_NEAR(now.y, authored.y * s, 1e-5);
  EXPECT_NEAR(now.z, authored.z * s, 1e-5);
  // It overshoots its size on the way and settles exactly on it.
  float largest = 0;
  for (int i = 0; i < 20; ++i) {
    engine.RunFrames(1);
    largest = std::max(largest, game().ImgSoal->transform().localScale().x);
  }
  EXPECT_GT(largest, authored.x);
  EXPECT_LT(largest, authored.x * 1.03f);
  EXPECT_EQ(game().ImgSoal->transform().localScale(), authored);
  WaitForEntrance();
  engine.RunFrames(30);
  // A cell comes to scale 1 whatever its template's scale.
  for (const auto& cell : game().AllText) EXPECT_EQ(cell->transform().localScale(), (platform::Vec3{1, 1, 1}));
}

TEST_F(GamemanegerEntranceTest, ARiseMovesInItsFirstFrameAndEndsExactlyAtRest) {
  struct Case {
    const char* name;
    std::function<platform::Routine(gamemaneger&, platform::Ref<platform::Transform>)> rise;
    double duration;
    float drop;
    bool grows;
  };
  const Case cases[] = {
      {"a cell", [](gamemaneger& g, auto t) { return g.AnimateSingleCell(t); }, 0.22, 90, true},
      {"a key", [](gamemaneger& g, auto t) { return g.AnimateSingleLetter(t); }, 0.16, 55, false},
      {"a bottom button", [](gamemaneger& g, auto t) { return g.AnimateSingleBottomButton(t); }, 0.22, 70, false},
  };
  Build();
  platform::Transform& target = scene.help->transform();
  const platform::Vec3 rest{12, 34, 5};
  const platform::Vec3 authoredScale{0.5f, 0.5f, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    target.setLocalPosition(rest);
    target.setLocalScale(authoredScale);
    engine.RunFrames(1);  // the rise starts between frames, in a frame of 1/60 s
    game().StartCoroutine(c.rise(game(), platform::Ref<platform::Transform>(target)));
    const double u = kFrame / c.duration;
    const double e = 1 - std::pow(1 - u, 3);
    EXPECT_NEAR(target.localPosition().y, rest.y - c.drop + c.drop * e, 1e-4);
    EXPECT_EQ(target.localPosition().x, rest.x);
    EXPECT_EQ(target.localPosition().z, rest.z);
    if (c.grows) {
      const double s = 0.75 + 0.25 * u + 0.12 * std::sin(std::numbers::pi * u);
      EXPECT_NEAR(target.localScale().x, s, 1e-5);
    } else {
      EXPECT_EQ(target.localScale(), authoredScale);
    }
    // Half way it is below rest and above its start; at the end exactly at rest.
    engine.RunFrames(static_cast<int>(c.duration * 30));
    EXPECT_LT(target.localPosition().y, rest.y);
    EXPECT_GT(target.localPosition().y, rest.y - c.drop * 0.5f);
    engine.RunFrames(static_cast<int>(c.duration * 30) + 3);
    EXPECT_EQ(target.localPosition(), rest);
    EXPECT_EQ(target.localScale(), (c.grows ? platform::Vec3{1, 1, 1} : authoredScale));
  }
}

TEST_F(GamemanegerEntranceTest, KeysShowOneByOneAndTakeTapsOnlyOnceTheEntranceIsOver) {
  BuildEntrance(3);
  int shownBefore = 0;
  bool tappedDuring = false;
  while (game().isStageAnimating) {
    engine.RunFrames(1);
    const int shown = ShownKeys();
    EXPECT_LE(shown - shownBefore, 1) << "two keys showed in one frame";
    EXPECT_GE(shown, shownBefore);
    shownBefore = shown;
    if (!tappedDuring && shown > 0 && game().isStageAnimating) {
      tappedDuring = true;
      ASSERT_TRUE(Type("a"));  // a shown key, refused
      EXPECT_EQ(game().num, 0);
      EXPECT_TRUE(scene.keys[0]->activeSelf());
    }
  }
  EXPECT_TRUE(tappedDuring);
  EXPECT_EQ(ShownKeys(), 14);
  ASSERT_TRUE(Type("a"));
  EXPECT_EQ(game().num, 1);
}

TEST_F(GamemanegerEntranceTest, ALevelStartedAgainDuringTheEntranceLeavesEverythingAtItsRestingPlace) {
  const platform::Vec3 picture{1.2f, 1.2f, 1};
  BuildEntrance(3, [&](PictureScene& s) { s.controller->ImgSoal->transform().setLocalScale(picture); });
  for (double at : {0.1, 0.9, 1.45}) {  // the picture popping; keys rising; bottom buttons rising
    SCOPED_TRACE(at);
    while (engine.time().time - started < at) engine.RunFrames(1);
    game().GetStateByNumber(0);  // the level starts again, as the overlay's button does
    started = engine.time().time;
    EXPECT_TRUE(game().isStageAnimating);
    // The new pop starts from the picture's own scale, not from where the old one stood.
    const double u = kFrame / 0.22;
    const double s = 0.75 + 0.25 * (1 - std::pow(1 - u, 3)) + 0.04 * std::sin(std::numbers::pi * u);
    EXPECT_NEAR(game().ImgSoal->transform().localScale().x, picture.x * s, 1e-5);
    EXPECT_EQ(game().btnChar.size(), 14u);  // every key found again
    engine.RunFrames(90);  // past the end the first entrance would have had
    EXPECT_TRUE(game().isStageAnimating);
    WaitForEntrance();
    engine.RunFrames(20);
    ExpectEverythingAtRest();
    EXPECT_EQ(game().ImgSoal->transform().localScale(), picture);
    game().GetStateByNumber(0);
    started = engine.time().time;
  }
}

TEST_F(GamemanegerEntranceTest, ACellTapIsHandledDuringTheEntrance) {
  BuildEntrance(0);
  TakeSounds();
  game().AllText[2]->GetComponent<platform::Button>()->Press();
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"clean"}));
  EXPECT_TRUE(game().isStageAnimating);
}

TEST_F(GamemanegerEntranceTest, MissingPictureAndEmptyGroupsArePassedOverWithoutAWait) {
  PictureSceneOptions options;
  options.table = {};
  options.keyCount = 0;
  levelBtns::dastabandy = 1;
  scene = BuildPictureScene(engine, options);
  game().ImgSoal = nullptr;
  engine.RunFrames(1);
  // No picture, no cells (a 0.12 s pause still follows the empty cell group), no keys,
  // no buttons.
  EXPECT_TRUE(game().isStageAnimating);
  engine.RunFrames(7);
  EXPECT_TRUE(game().isStageAnimating);
  engine.RunFrames(2);
  EXPECT_FALSE(game().isStageAnimating);
}

}  // namespace
}  // namespace kalameh::test
