// The bounce of a pressed button.

#include "game/effects/ButtonAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "backends/scripted/HeadlessServices.h"
#include "platform/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

namespace {
using platform::Vec3;
}

// Drives a pressed button frame by frame on a headless engine and reads its scale back. A test
// builds its button with NewButton or by hand, lets one frame run before it presses, then moves
// time on with RunWatching. The timing the numbers rest on is a grow of 0.1 s towards 1.2 and then
// a shrink of 0.1 s that must end on exactly 1.
class ButtonAnimationTest : public EngineFixture {
 protected:
  static constexpr double kStep = 1.0 / 120.0;
  platform::GameObject& NewButton(Vec3 scale) {
    auto& object = engine.CreateUIObject("Play");
    object.transform().setLocalScale(scale);
    object.AddComponent<platform::Button>();
    object.AddComponent<ButtonAnimation>();
    return object;
  }
  // Runs `seconds` and gives the largest x scale seen after each frame.
  float RunWatching(platform::GameObject& object, double seconds) {
    float largest = 0;
    // Adding 0.5 before the cast rounds to the nearest frame, so 0.1 s gives 12 frames even if the
    // division lands just under 12. 0.19 s becomes 23 frames and 0.02 s becomes 2.
    for (int i = 0, n = int(seconds / kStep + 0.5); i < n; ++i) {
      engine.Step(kStep);
      largest = std::max(largest, object.transform().localScale().x);
    }
    return largest;
  }
  platform::HeadlessServices services{engine};
};

TEST_F(ButtonAnimationTest, APressFromAnySceneScaleGrowsToUpScaleAndSettlesAtOne) {
  for (float scale : {0.8f, 1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    auto& button = NewButton({scale, scale, scale});
    engine.Step(kStep);
    button.GetComponent<platform::Button>()->Press();
    const float peak = RunWatching(button, 0.1 + 2 * kStep);
    // From 0.8 and 1.0 the grow climbs to 1.2, and the tolerance covers a peak that falls between
    // two frames. From 2.0 the same tween goes down towards 1.2, so already the first frame must
    // be below the starting scale.
    if (scale < 1.2f) EXPECT_NEAR(peak, 1.2f, 5e-3);
    else EXPECT_LT(peak, scale);
    RunWatching(button, 0.1);
    EXPECT_EQ(button.transform().localScale(), (Vec3{1, 1, 1}));
    engine.Destroy(button);
    engine.Step(kStep);
  }
}

TEST_F(ButtonAnimationTest, TheBounceIsAddedToTheSceneBindingsAndTakesItsOwnButton) {
  auto& button = NewButton({1, 1, 1});
  auto& animation = *button.GetComponent<ButtonAnimation>();
  EXPECT_EQ(animation.btn.get(), button.GetComponent<platform::Button>());
  EXPECT_EQ(animation.btn->onClick.listenerCount(), 1u);
  EXPECT_EQ(animation.upScale, (Vec3{1.2f, 1.2f, 1}));
}

TEST_F(ButtonAnimationTest, ABounceTheSceneBindsBeforeAnotherHandlerRunsFirstAndOnlyOnce) {
  // Built hidden, as a scene builds a panel, so the bounce wakes with its binding in
  // place; the second handler kills the button's tweens, as a closing panel does.
  auto& object = engine.CreateUIObject("Next");
  object.SetActive(false);
  auto& button = object.AddComponent<platform::Button>();
  auto& animation = object.AddComponent<ButtonAnimation>();
  button.onClick.AddBinding(animation, "Anim");
  // Listeners run after the scene's binding, so this one finds the new tweens and kills them. If
  // the bounce ran second, its tweens would survive and IsTweening would be true after the press.
  button.onClick.AddListener([&] { engine.system<platform::TweenManager>().Kill(object.transform()); });
  object.SetActive(true);
  engine.Step(kStep);
  EXPECT_EQ(animation.btn.get(), &button);
  EXPECT_EQ(button.onClick.listenerCount(), 1u) << "only the killer: the bounce is the scene's binding";
  button.Press();
  EXPECT_FALSE(engine.system<platform::TweenManager>().IsTweening(object.transform()));
  EXPECT_LT(RunWatching(object, 0.25), 1.0001f);
}

TEST_F(ButtonAnimationTest, ASecondPressMidBounceStartsTwoMoreTweensAndEndsAtOneAboutPointTwoSecondsLater) {
  auto& button = NewButton({1, 1, 1});
  engine.Step(kStep);
  auto* press = button.GetComponent<platform::Button>();
  press->Press();
  RunWatching(button, 0.05);
  press->Press();
  EXPECT_EQ(engine.system<platform::TweenManager>().TweensOf(button.transform()).size(), 4u)
      << "the first shrink has not begun and the new grow runs on top";
  // The second press restarts the 0.2 s clock. 23 frames are 0.192 s, still short of the end, and
  // the 2 frames after them make 0.208 s, just past it.
  RunWatching(button, 0.19);
  EXPECT_NE(button.transform().localScale(), (Vec3{1, 1, 1})) << "still shrinking";
  RunWatching(button, 0.02);
  EXPECT_EQ(button.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_FALSE(engine.system<platform::TweenManager>().IsTweening(button.transform()));
}

TEST_F(ButtonAnimationTest, ACopyOfTheButtonBouncesOnItsOwn) {
  auto& original = NewButton({1, 1, 1});
  auto& copy = engine.Instantiate(original, nullptr);
  engine.Step(kStep);
  copy.GetComponent<platform::Button>()->Press();
  EXPECT_GT(RunWatching(copy, 0.1), 1.19f);
  // The copy was made before its first frame, so it must take its own button when it wakes; a copy
  // still tied to the original would move this scale instead.
  EXPECT_EQ(original.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(copy.GetComponent<platform::Button>()->onClick.listenerCount(), 1u);
}

}  // namespace kalameh::test
