// The proverb letter key: what it shows, and where its press goes.

#include "ProverbTestScene.h"

namespace kalameh::test {

class ProverbKeyTest : public ProverbTest {};

TEST_F(ProverbKeyTest, SetCharacterChangesOnlyTheLetterAndItsLabel) {
  Build();
  engine.RunFrames(1);  // the level start hides every key
  platform::GameObject& key = at("Canvas/Keys/Key3");
  btns3& letter = *key.GetComponent<btns3>();
  // A hidden key takes a new letter and stays hidden, so letters can be dealt before the entrance
  // shows the keys.
  letter.SetCharacter(u'\u0698');
  EXPECT_EQ(letter.Character, u'\u0698');
  EXPECT_EQ(at("Canvas/Keys/Key3/Label").GetComponent<platform::Text>()->text(), "ژ");
  EXPECT_FALSE(key.activeSelf());
}

TEST_F(ProverbKeyTest, APressTypesTheKeysLetterAndHidesTheKey) {
  Play();
  // keyFor searches the shown keys, so Play has to finish the entrance first; just after the level
  // start it would return nullptr.
  platform::GameObject* key = keyFor(AnswerOf(0)[0]);
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetComponent<btns3>()->_btns.get(), key->GetComponent<platform::Button>());
  key->GetComponent<platform::Button>()->Press();
  EXPECT_EQ(g().GetAnswer[0], AnswerOf(0)[0]);
  // The key is kept at the same index as its letter, which ties cell 0 to the key that filled it.
  EXPECT_EQ(g().EnterBtns[0].get(), key);
  EXPECT_FALSE(key->activeSelf());
  EXPECT_EQ(cell(0)->Txt1->text(), Utf8(AnswerOf(0).substr(0, 1)));
}

TEST_F(ProverbKeyTest, AKeyWithoutAControllerInTheSceneSendsNothing) {
  // No scene is built, so there is no gamemaneger3 to take the press, and the key must stay shown.
  platform::GameObject& key = engine.CreateUIObject("Key");
  key.AddComponent<platform::Button>();
  btns3& letter = key.AddComponent<btns3>();
  letter.SetCharacter(u'\u0628');  // no label child: only the letter changes
  key.GetComponent<platform::Button>()->Press();
  EXPECT_EQ(letter.Character, u'\u0628');
  EXPECT_TRUE(key.activeSelf());
}

}  // namespace kalameh::test
