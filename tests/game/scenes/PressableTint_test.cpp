// A button that cannot be pressed shows greyed, and its scene colour comes back as soon
// as it can be pressed again.

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "game/scenes/PressableTint.h"
#include "support/EngineFixture.h"

namespace kalameh::test {
namespace {

class PressableTintTest : public EngineFixture {
 protected:
  void SetUp() override {
    platform::GameObject& object = engine.CreateUIObject("Claim");
    image = &object.AddComponent<platform::Image>();
    image->setColor(kGreen);
    button = &object.AddComponent<platform::Button>();
    object.AddComponent<PressableTint>();
  }
  static constexpr platform::Color kGreen{0.27f, 0.70f, 0.42f, 1};
  platform::Image* image = nullptr;
  platform::Button* button = nullptr;
};

TEST_F(PressableTintTest, FollowsWhetherTheButtonCanBePressed) {
  engine.Step(1.0 / 60);
  EXPECT_EQ(image->color(), kGreen);
  button->setInteractable(false);
  engine.Step(1.0 / 60);
  const platform::Color greyed = image->color();
  EXPECT_EQ(greyed, PressableTint::Greyed(kGreen));
  EXPECT_LT(greyed.a, kGreen.a);
  EXPECT_LT(greyed.g, kGreen.g);
  // Greying twice in a row does not fade further: the scene colour is the reference.
  engine.Step(1.0 / 60);
  EXPECT_EQ(image->color(), greyed);
  button->setInteractable(true);
  engine.Step(1.0 / 60);
  EXPECT_EQ(image->color(), kGreen);
}

}  // namespace
}  // namespace kalameh::test
