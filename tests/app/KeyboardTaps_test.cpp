// The keyboard finds letter keys and answer cells through their dump entries.

#include <gtest/gtest.h>

#include "app/KeyboardTaps.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RtlText.h"
#include "game/play/TxtBtn.h"
#include "game/play/btns.h"
#include "game/scenes/SceneLink.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

using desktop::KeyboardTaps;
using platform::GameObject;

// Builds small sets of letter keys, answer cells and bound buttons in the fixture's engine, then
// asks KeyboardTaps which object a letter, Backspace or Escape would reach. Letter and cell
// lookups are compared by object name, with "none" standing for a null result. Where several
// candidates qualify, the letter and Escape tests expect the one built first, while Backspace goes
// by the cell's Id whatever the order of building.
class KeyboardTapsTest : public EngineFixture {
 protected:
  GameObject& key(const std::string& name, char16_t letter) {
    GameObject& o = engine.CreateUIObject(name);
    o.AddComponent<platform::Button>();
    o.AddComponent<btns>().Character = letter;
    return o;
  }
  // The Id is given apart from the build order so that a test can tell "highest Id" from "built
  // last". The default empty letter makes an unfilled cell.
  TxtBtn& cell(const std::string& name, int id, const std::string& letter = "") {
    GameObject& o = engine.CreateUIObject(name);
    o.AddComponent<platform::Image>();
    o.AddComponent<platform::Button>();
    auto& c = o.AddComponent<TxtBtn>();
    c.Id = id;
    auto& label = engine.CreateUIObject("Txt", &o).AddComponent<platform::RtlText>();
    label.setText(letter);
    c.Txt1 = label;
    return c;
  }
  std::string name(GameObject* o) { return o ? o->name() : "none"; }
};

TEST_F(KeyboardTapsTest, ALetterFindsTheFirstShownKeyShowingIt) {
  // Built before First with the same letter, so a lookup that ignored visibility would return this
  // one.
  key("Hidden", u'س').SetActive(false);
  key("Other", u'ل');
  key("First", u'س');
  key("Second", u'س');
  EXPECT_EQ(name(KeyboardTaps::LetterKeyShowing(engine, "س")), "First");
  EXPECT_EQ(name(KeyboardTaps::LetterKeyShowing(engine, "ل")), "Other");
  EXPECT_EQ(name(KeyboardTaps::LetterKeyShowing(engine, "ز")), "none");
  EXPECT_EQ(name(KeyboardTaps::LetterKeyShowing(engine, "")), "none");
}

TEST_F(KeyboardTapsTest, ArabicFormsOfYehAndKafTypedOnTheKeyboardFindThePersianKeys) {
  key("Ye", u'\u06CC');
  key("Kaf", u'\u06A9');
  // U+064A and U+0649 both lead to the key holding U+06CC, and U+0643 to the one holding U+06A9.
  // The last lookup, U+0644, has no key in this scene.
  EXPECT_EQ(name(KeyboardTaps::KeyForTyped(engine, "\u064A")), "Ye");
  EXPECT_EQ(name(KeyboardTaps::KeyForTyped(engine, "\u0649")), "Ye");
  EXPECT_EQ(name(KeyboardTaps::KeyForTyped(engine, "\u0643")), "Kaf");
  EXPECT_EQ(name(KeyboardTaps::KeyForTyped(engine, "\u06CC")), "Ye");
  EXPECT_EQ(name(KeyboardTaps::KeyForTyped(engine, "\u0644")), "none");
}

TEST_F(KeyboardTapsTest, TheLastFilledAnswerCellIsTheFilledOneWithTheHighestId) {
  EXPECT_EQ(name(KeyboardTaps::LastFilledAnswerCell(engine)), "none");
  // The highest Id but no letter, so it is passed over: Cell 1 wins over Cell 0, although Cell 0
  // is built last.
  cell("Cell 2", 2);
  cell("Cell 1", 1, "ا");
  cell("Cell 0", 0, "س");
  EXPECT_EQ(name(KeyboardTaps::LastFilledAnswerCell(engine)), "Cell 1");
  cell("Cell 5", 5, "م").gameObject().SetActive(false);  // a hidden cell takes no tap
  EXPECT_EQ(name(KeyboardTaps::LastFilledAnswerCell(engine)), "Cell 1");
}

TEST_F(KeyboardTapsTest, BackspacePassesOverCellsThatRefuseTapsToTheLastOneThatTakesThem) {
  TxtBtn& revealed = cell("Cell 3", 3);
  revealed.getCharHelp(u'ن');  // a hint's letter: the cell refuses taps
  cell("Cell 2", 2, "ا");
  cell("Cell 1", 1, "س");
  TxtBtn& typedLast = cell("Cell 4", 4, "ب");
  // Cell 4 is filled and has the highest Id, so its disabled button alone rules it out. Cell 3
  // refuses too, which leaves Cell 2.
  typedLast.gameObject().GetComponent<platform::Button>()->setEnabled(false);
  EXPECT_EQ(name(KeyboardTaps::LastFilledAnswerCell(engine)), "Cell 2");
  // With its button interactable again, Cell 3 beats Cell 2 by Id, while Cell 4 stays disabled.
  revealed.gameObject().GetComponent<platform::Button>()->setInteractable(true);
  EXPECT_EQ(name(KeyboardTaps::LastFilledAnswerCell(engine)), "Cell 3");
}

TEST_F(KeyboardTapsTest, EscapeFindsTheButtonAPressWouldWorkThatIsBoundToAWayBack) {
  EXPECT_EQ(KeyboardTaps::BackControl(engine), nullptr) << "the menu has no way back";
  auto control = [&](const std::string& name, const std::string& operation) -> platform::Button& {
    GameObject& o = engine.CreateUIObject(name);
    auto& button = o.AddComponent<platform::Button>();
    button.onClick.AddBinding(o.AddComponent<SceneLink>(), operation);
    return button;
  };
  control("Hidden", "Load").gameObject().SetActive(false);
  control("Locked", "Load").setInteractable(false);
  // Shown and interactable, so the bound operation is what rules it out.
  control("Other", "Awake");
  platform::Button& back = control("Back", "Load");
  control("Later", "Load");
  EXPECT_EQ(KeyboardTaps::BackControl(engine), &back);
}

}  // namespace kalameh::test
