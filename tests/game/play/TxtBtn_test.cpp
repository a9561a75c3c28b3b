/*
 * Exercises one answer cell, alone and inside a scene: how its letter, fill and button change
 * between empty, typed and revealed, and which controller a tap reaches. A tap runs from the
 * button through the bound cleanChar to one AnswerCellOwner in the scene. The tests put a picture
 * controller, a proverb controller or a recording owner there and look at where the tap lands.
 */
#include "game/play/TxtBtn.h"

#include <gtest/gtest.h>

#include "game/play/AnswerCellOwner.h"
#include "game/play/PicturePlayFixture.h"
#include "game/proverb/gamemaneger3.h"

namespace kalameh::test {
namespace {

// A lone cell like a copy of the controller's template: a fill image, a button bound to
// cleanChar, and a child label.
class TxtBtnTest : public PicturePlayFixture {
 protected:
  // The button is always present; the flags leave out the image or the label. TxtBtn comes after
  // both components, because it takes them from its object when created.
  TxtBtn& MakeCell(bool withImage = true, bool withLabel = true) {
    platform::GameObject& o = engine.CreateUIObject("Cell");
    if (withImage) o.AddComponent<platform::Image>();
    auto& button = o.AddComponent<platform::Button>();
    auto& box = o.AddComponent<TxtBtn>();
    if (withLabel) box.Txt1 = engine.CreateUIObject("Letter", &o).AddComponent<platform::Text>();
    button.onClick.AddBinding(box, "cleanChar");
    return box;
  }
  // The complete look is compared at once, so a step that changes one property too many fails as
  // well.
  struct Look {
    std::string text;
    bool fillShown;
    platform::Color fill;
    bool tappable;
    bool fromHelp;
    friend bool operator==(const Look&, const Look&) = default;
  };
  // Reads through the label, image and button without a check, so it suits only a cell built with
  // all its parts.
  static Look LookOf(const TxtBtn& c) {
    return {c.Txt1->text(), c.img1->enabled(), c.img1->color(), c.selfButton->interactable(), c.isFromHelp};
  }
};

const platform::Color kWhite{1, 1, 1, 1};
const platform::Color kGreen{0, 1, 0, 1};

TEST_F(TxtBtnTest, TakesItsOwnButtonAndImageWhenCreated) {
  TxtBtn& cell = MakeCell();
  EXPECT_EQ(cell.selfButton.get(), cell.GetComponent<platform::Button>());
  EXPECT_EQ(cell.img1.get(), cell.GetComponent<platform::Image>());
}

TEST_F(TxtBtnTest, MovesBetweenEmptyTypedAndRevealed) {
  struct Step {
    const char* name;
    void (*act)(TxtBtn&);
    Look after;
  };
  // The steps run in order on one cell, each starting from what the last one left. The fourth, for
  // instance, proves something only because the third has just revealed the cell. Emptying hides
  // the fill but leaves its colour white.
  const Step steps[] = {
      {"typed", [](TxtBtn& c) { c.getChar(u'ب'); }, {"ب", true, kWhite, true, false}},
      {"emptied", [](TxtBtn& c) { c.ClearChar(); }, {"", false, kWhite, true, false}},
      {"revealed", [](TxtBtn& c) { c.getCharHelp(u'پ'); }, {"پ", true, kGreen, false, true}},
      {"a revealed cell does not empty", [](TxtBtn& c) { c.ClearChar(); }, {"پ", true, kGreen, false, true}},
      {"typing over a revealed cell makes it typed", [](TxtBtn& c) { c.getChar(std::string("ت")); },
       {"ت", true, kWhite, true, false}},
      {"revealed by text", [](TxtBtn& c) { c.getCharHelp(std::string("ث")); }, {"ث", true, kGreen, false, true}},
  };
  TxtBtn& cell = MakeCell();
  for (const Step& s : steps) {
    s.act(cell);
    EXPECT_EQ(LookOf(cell), s.after) << s.name;
  }
}

// With no image or label, a reveal must still set the flag and switch the button off.
TEST_F(TxtBtnTest, LeavesOutWhatItDoesNotHave) {
  TxtBtn& cell = MakeCell(false, false);
  cell.getChar(u'a');
  cell.getCharHelp(u'a');
  EXPECT_TRUE(cell.isFromHelp);
  EXPECT_FALSE(cell.selfButton->interactable());
}

TEST_F(TxtBtnTest, ATapAsksThePictureControllerToEmptyTheCell) {
  Build();
  ASSERT_TRUE(Type("a"));
  // Drops the sounds of the entrance and of typing, so the later check sees only what the tap
  // caused.
  TakeSounds();
  game().AllText[0]->GetComponent<platform::Button>()->Press();
  EXPECT_EQ(game().GetAnswer[0], 0);
  EXPECT_EQ(game().num, 0);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"clean"}));
}

TEST_F(TxtBtnTest, ATapOnARevealedCellReachesNoController) {
  Build();
  ASSERT_TRUE(Type("a"));
  TxtBtn& cell = *game().AllText[0]->GetComponent<TxtBtn>();
  cell.getCharHelp(u'a');
  TakeSounds();
  // Called directly, not through the button: a reveal also switches the button off, and this has
  // to test the cell's own refusal.
  cell.cleanChar();
  EXPECT_EQ(game().GetAnswer[0], u'a');
  EXPECT_EQ(game().num, 1);
  EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(TxtBtnTest, InASceneWithAProverbControllerATapGoesToIt) {
  Build();
  ASSERT_TRUE(Type("a"));
  // A proverb controller that has not started yet (its object is shown, the component off).
  platform::GameObject& proverbObject = engine.CreateObject("Proverbs");
  auto& proverbs = proverbObject.AddComponent<gamemaneger3>();
  proverbs.setEnabled(false);
  // One entry in each list matches the tapped cell's index 0, and num starts at 1 so that the
  // removal shows as 0. The component is disabled before any frame runs, yet the tap still reaches
  // it.
  proverbs.GetAnswer = {u'x'};
  proverbs.helpLocked = {false};
  proverbs.AllText.resize(1);
  proverbs.EnterBtns.resize(1);
  proverbs.num = 1;
  game().AllText[0]->GetComponent<platform::Button>()->Press();
  EXPECT_EQ(proverbs.GetAnswer[0], 0);
  EXPECT_EQ(proverbs.num, 0);
  EXPECT_EQ(game().GetAnswer[0], u'a');  // the picture controller heard nothing
  engine.Destroy(proverbObject);
}

// An owner that is neither play controller: the cell knows only the owner interface.
class RecordingOwner : public platform::Behaviour, public AnswerCellOwner {
 public:
  // Holds the cell ids received, in order; claim can be raised between taps to change who wins.
  std::vector<int> taps;
  int claim = 0;
  void cleanchar(int GetId) override { taps.push_back(GetId); }
  void GoOnAfterOverlay() override {}
  int OwnerClaim() const override { return claim; }
};

// Both claims are 0 at first, so First, created earlier, gets the tap. With a claim of 1 Second
// gets it, and once Second is hidden First does again: the owner is chosen anew at each tap.
TEST_F(TxtBtnTest, ATapGoesToTheOwnerWithTheHighestClaimFirstInSceneOrderOnATie) {
  TxtBtn& cell = MakeCell();
  cell.Id = 4;
  auto& first = engine.CreateObject("First").AddComponent<RecordingOwner>();
  auto& second = engine.CreateObject("Second").AddComponent<RecordingOwner>();
  cell.getChar(u'a');
  cell.selfButton->Press();
  EXPECT_EQ(first.taps, std::vector<int>{4});
  EXPECT_TRUE(second.taps.empty());
  second.claim = 1;
  cell.selfButton->Press();
  EXPECT_EQ(second.taps, std::vector<int>{4});
  EXPECT_EQ(first.taps.size(), 1u);
  // An owner on a hidden object is not in the scene's play.
  second.gameObject().SetActive(false);
  cell.selfButton->Press();
  EXPECT_EQ(first.taps, (std::vector<int>{4, 4}));
}

// The letter stays because emptying is the owner's work; the cell does not clear itself on a tap.
TEST_F(TxtBtnTest, WithoutAControllerATapDoesNothing) {
  TxtBtn& cell = MakeCell();
  cell.getChar(u'a');
  cell.selfButton->Press();
  EXPECT_EQ(cell.Txt1->text(), "a");
}

}  // namespace
}  // namespace kalameh::test
