// The level buttons: the chosen number handed to the play scene.

#include "game/menu/levelBtns.h"

#include <gtest/gtest.h>

#include "game/menu/LevelPageFixture.h"

namespace kalameh::test {

// Checks that pressing a level button stores its number, counted from one, in two static values
// and loads the play scene of the current category. The set-up saves each category's last index
// before a page is built, so the buttons start unlocked unless a test lowers the value.
class LevelBtnsTest : public LevelPageFixture {
 protected:
  void SetUp() override {
    LevelPageFixture::SetUp();
    for (const char* name : {"game", "game2", "game3"})
      Scene(name, [name](platform::Engine& e) { e.CreateUIObject(name); });
    services.prefs()->SetInt("level", 512);
    services.prefs()->SetInt("level2", 173);
    services.prefs()->SetInt("level3", 159);
  }
  void Press(int index) { Button(index).GetComponent<platform::Button>()->Press(); }
};

TEST_F(LevelBtnsTest, APressStoresItsIdInBothValuesAndLoadsThePlaySceneOfItsCategory) {
  struct Case {
    std::int32_t category;
    const char* scene;  // nullptr: nothing loads
  };
  // Categories 0 and 7 have no play scene: the number is still stored, but "level" stays active.
  const Case cases[] = {{1, "game"}, {2, "game2"}, {3, "game3"}, {0, nullptr}, {7, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    Page(c.category, 40, 2);
    EXPECT_EQ(levelBtns::dastabandy, c.category);
    // Index 36 is the button with id 37.
    Press(36);
    EXPECT_EQ(levelBtns::levelbtn, 37);
    EXPECT_EQ(levelBtns::levelbtn2, 37);
    Frames();
    EXPECT_EQ(engine.scenes().activeSceneName(), c.scene ? c.scene : "level");
    EXPECT_EQ(levelBtns::levelbtn, 37) << "the play scene consumes the number, not the button";
  }
}

TEST_F(LevelBtnsTest, OpeningALevelPageClearsAChoiceLeftFromBefore) {
  levelBtns::levelbtn = 12;
  levelBtns::levelbtn2 = 12;
  Page(1, 5, 1);
  EXPECT_EQ(levelBtns::levelbtn, 0);
  EXPECT_EQ(levelBtns::levelbtn2, 0);
}

TEST_F(LevelBtnsTest, ALockedButtonIgnoresPresses) {
  // With 3 saved, indices 0 to 3 are open, so pressing index 5 stores nothing while index 3 stores
  // 4.
  services.prefs()->SetInt("level2", 3);
  Page(2, 10, 1);
  Press(5);
  Frames();
  EXPECT_EQ(levelBtns::levelbtn2, 0);
  EXPECT_EQ(engine.scenes().activeSceneName(), "level");
  Press(3);
  EXPECT_EQ(levelBtns::levelbtn2, 4);
}

}  // namespace kalameh::test
