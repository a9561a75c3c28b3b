/*
 * Covers a letter key from both sides: SetCharacter changes its letter and label, and a press on
 * its Button passes letter and key to the picture controller, which records both under the same
 * cell index.
 */
#include "game/play/btns.h"

#include <gtest/gtest.h>

#include "game/play/PicturePlayFixture.h"

namespace kalameh::test {
namespace {

class BtnsTest : public PicturePlayFixture {};

TEST_F(BtnsTest, SetCharacterChangesWhatTheKeyGivesAndShowsButNotWhetherItShows) {
  Build();
  platform::GameObject& key = *scene.keys[0];
  // Hidden beforehand, so a SetCharacter that also activated the key would be caught.
  key.SetActive(false);
  key.GetComponent<btns>()->SetCharacter(u'ژ');
  EXPECT_EQ(key.GetComponent<btns>()->Character, u'ژ');
  EXPECT_EQ(key.child(0).GetComponent<platform::Text>()->text(), "ژ");
  EXPECT_FALSE(key.activeSelf());
}

TEST_F(BtnsTest, ATapHandsTheLetterAndTheKeyToThePictureController) {
  Build();
  platform::GameObject& key = *scene.keys[1];  // 'b'
  EXPECT_EQ(key.GetComponent<btns>()->_btns.get(), key.GetComponent<platform::Button>());
  key.GetComponent<platform::Button>()->Press();
  EXPECT_EQ(game().GetAnswer[0], u'b');
  EXPECT_EQ(game().EnterBtns[0].get(), &key);
  EXPECT_FALSE(key.activeSelf());
}

TEST_F(BtnsTest, AKeyWithoutAControllerHasNowhereToSendItsLetter) {
  platform::GameObject& o = engine.CreateUIObject("Key");
  o.AddComponent<platform::Button>();
  auto& key = o.AddComponent<btns>();
  // Lets the key start with no controller in the scene; the press must then leave it shown with
  // its letter unchanged.
  engine.RunFrames(1);
  key.SetCharacter(u'a');
  o.GetComponent<platform::Button>()->Press();
  EXPECT_TRUE(o.activeSelf());
  EXPECT_EQ(key.Character, u'a');
}

}  // namespace
}  // namespace kalameh::test
