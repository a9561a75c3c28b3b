// Animation controllers: clips attached to states and parameter values really play,
// and every call lands in the engine's record.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorRecord.h"
#include "platform/object/TypeInfo.h"
#include "platform/services/Services.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

using platform::Animator;
using platform::GameObject;
using platform::Vec3;
using nlohmann::json;
using Lines = std::vector<std::string>;

// Plays animator clips as plain callables and checks what they did to the animator's own child
// objects. The fixture gives the engine a service set whose log keeps its lines, so a test can
// compare the exact errors or show that there were none. Triggers, bools, integers and states are
// declared first, by an add call or by attaching a clip; later calls then act on those names. Each
// call also lands in the engine's AnimatorRecord, which all animators of that engine share.
class CapturedAnimatorLog final : public platform::Log {
 public:
  // Puts the level in front of the text, so an expected line such as "error: ..." checks the
  // severity too.
  void write(platform::LogLevel level, std::string_view text) override {
    lines.push_back(std::string(platform::LogLevelName(level)) + ": " + std::string(text));
  }
  std::vector<std::string> lines;
};

// Moves the Box child of the animator's object: what a clip changes, found through the
// animator so that copies move their own box.
Animator::Clip MoveBoxTo(float x) {
  // Captures only x and looks up Box on each call, so one clip works for whichever animator plays
  // it. That object must have a Box child, as the result is used unchecked.
  return [x](Animator& a) { a.gameObject().FindChild("Box")->transform().setLocalPosition({x, 0, 0}); };
}

// Holds the services that the engine points to and builds the small panel used by the tests, with
// helpers that read Box and Glow.
class AnimatorTest : public EngineFixture {
 protected:
  AnimatorTest() {
    // The raw pointer is taken before the move, because the services own the log afterwards. It
    // stays valid while services.log holds this object.
    auto captured = std::make_unique<CapturedAnimatorLog>();
    log = captured.get();
    services.log = std::move(captured);
    engine.setServices(&services);
  }
  // The services member is destroyed before the base fixture, so the engine must let go of it here
  // or it would keep a dangling pointer.
  ~AnimatorTest() override { engine.setServices(nullptr); }

  // Panel (Animator) with children Box and Glow (hidden).
  Animator& panel(const std::string& name = "Panel", GameObject* parent = nullptr) {
    // Box starts at x 0 and Glow starts hidden, so a clip that moves the one or shows the other
    // leaves a visible change.
    GameObject& object = engine.CreateObject(name, parent);
    engine.CreateObject("Box", &object);
    engine.CreateObject("Glow", &object).SetActive(false);
    return object.AddComponent<Animator>();
  }
  static float boxX(const Animator& a) { return a.gameObject().FindChild("Box")->transform().localPosition().x; }
  static bool glowShown(const Animator& a) { return a.gameObject().FindChild("Glow")->activeSelf(); }
  platform::AnimatorRecord& record() { return engine.system<platform::AnimatorRecord>(); }

  platform::Services services;
  CapturedAnimatorLog* log = nullptr;
};

// Each case attaches MoveBoxTo(7) to one state or parameter value, makes calls that must
// not play it, then the call that must.
struct ClipCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
  // or underscores.
  const char* name;
  std::function<void(Animator&)> attach;
  std::function<void(Animator&)> missing;
  std::function<void(Animator&)> playing;
};

class AnimatorClipTest : public AnimatorTest, public ::testing::WithParamInterface<ClipCase> {};

// The box must still be at 0 after the calls that should not match, and at 7 after the one that
// should. The empty log shows that the non-matching calls used declared names; an unknown name
// would have logged an error.
TEST_P(AnimatorClipTest, TheClipAttachedPlaysOnItsCallAndOnNoOther) {
  Animator& a = panel();
  GetParam().attach(a);
  GetParam().missing(a);
  EXPECT_EQ(boxX(a), 0);
  GetParam().playing(a);
  EXPECT_EQ(boxX(a), 7);
  EXPECT_TRUE(log->lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, AnimatorClipTest,
    ::testing::Values(
        ClipCase{"Trigger",
                 [](Animator& a) {
                   // Close is declared without a clip, so setting it is a valid call that moves
                   // nothing.
                   a.addTrigger("Close");
                   a.onTrigger("Open", MoveBoxTo(7));
                 },
                 [](Animator& a) { a.SetTrigger("Close"); },
                 [](Animator& a) { a.SetTrigger("Open"); }},
        ClipCase{"BoolBecomingTrue", [](Animator& a) { a.onBool("Lit", true, MoveBoxTo(7)); },
                 [](Animator& a) { a.SetBool("Lit", false); },  // already false: no change
                 [](Animator& a) { a.SetBool("Lit", true); }},
        ClipCase{"BoolBecomingFalse",
                 [](Animator& a) {
                   // The bool has to start as true, otherwise setting it to false would be no
                   // change and the clip would not play.
                   a.addBool("Lit", true);
                   a.onBool("Lit", false, MoveBoxTo(7));
                 },
                 [](Animator& a) { a.SetBool("Lit", true); },
                 [](Animator& a) { a.SetBool("Lit", false); }},
        ClipCase{"IntegerBecomingN", [](Animator& a) { a.onInteger("Stars", 2, MoveBoxTo(7)); },
                 [](Animator& a) {
                   // Tries the values on both sides of 2, so a clip that played on "at least" or
                   // "at most" would be caught.
                   a.SetInteger("Stars", 1);
                   a.SetInteger("Stars", 3);
                 },
                 [](Animator& a) { a.SetInteger("Stars", 2); }},
        ClipCase{"PlayedState",
                 [](Animator& a) {
                   a.addState("Idle");
                   a.onState("Pop", MoveBoxTo(7));
                 },
                 [](Animator& a) { a.Play("Idle"); },
                 [](Animator& a) { a.Play("Pop"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, ABoolShowsAndHidesObjectsOnlyWhenItChanges) {
  Animator& a = panel();
  a.onBool("Lit", true, Animator::Show("Glow", true));
  a.onBool("Lit", false, Animator::Show("Glow", false));
  a.SetBool("Lit", true);
  EXPECT_TRUE(glowShown(a));
  // Hides Glow behind the animator's back while Lit stays true. If the next call replayed the
  // clip, Glow would show again.
  a.gameObject().FindChild("Glow")->SetActive(false);
  a.SetBool("Lit", true);  // no change, no clip
  EXPECT_FALSE(glowShown(a));
  a.SetBool("Lit", false);
  a.SetBool("Lit", true);
  EXPECT_TRUE(glowShown(a));
  EXPECT_TRUE(a.GetBool("Lit"));
}

// Open plays on both calls because its clip uses the trigger up each time. Shake has nothing to
// use it up and stays set until ResetTrigger. GetBool reads triggers as well as bools.
TEST_F(AnimatorTest, ATriggerWithAClipIsUsedUpAndOneWithoutStaysSetUntilReset) {
  Animator& a = panel();
  int played = 0;
  a.onTrigger("Open", [&played](Animator&) { ++played; });
  a.addTrigger("Shake");
  a.SetTrigger("Open");
  a.SetTrigger("Open");
  a.SetTrigger("Shake");
  EXPECT_EQ(played, 2);
  EXPECT_FALSE(a.GetBool("Open"));
  EXPECT_TRUE(a.GetBool("Shake"));
  a.ResetTrigger("Shake");
  EXPECT_FALSE(a.GetBool("Shake"));
}

// Play restarts a state even when it is already the current one, and clips attached to one state
// run in the order they were attached.
TEST_F(AnimatorTest, PlayingAStateAgainReplaysItsClipsInOrder) {
  Animator& a = panel();
  Lines played;
  a.onState("Pop", [&played](Animator&) { played.push_back("first"); });
  a.onState("Pop", [&played](Animator&) { played.push_back("second"); });
  a.Play("Pop");
  a.Play("Pop");
  EXPECT_EQ(played, (Lines{"first", "second", "first", "second"}));
  EXPECT_EQ(a.state(), "Pop");
}

TEST_F(AnimatorTest, AHiddenAnimatorKeepsItsValuesButPlaysNoClip) {
  GameObject& root = engine.CreateObject("Root");
  Animator& a = panel("Panel", &root);
  a.onInteger("Stars", 3, MoveBoxTo(7));
  // Hides the parent, not the panel itself: an animator under an inactive ancestor counts as
  // hidden too.
  root.SetActive(false);
  a.SetInteger("Stars", 3);
  EXPECT_EQ(a.GetInteger("Stars"), 3);
  root.SetActive(true);
  // The missed clip is not made up for when the object is shown again, although the value 3 was
  // kept.
  EXPECT_EQ(boxX(a), 0);
}

// Two kinds of mistake: names that were never declared, and Stars, an integer, used as a bool and
// declared again as a trigger. Each logs one error, in call order. The state stays empty because
// addState declares Idle without entering it.
TEST_F(AnimatorTest, UnknownNamesAndWrongKindsChangeNothingAndLogAnError) {
  Animator& a = panel();
  a.addInteger("Stars", 4);
  a.addState("Idle");
  a.Play("Gone");
  a.SetBool("Stars", true);
  a.SetTrigger("Missing");
  a.addTrigger("Stars");
  EXPECT_EQ(a.GetInteger("Stars"), 4);
  EXPECT_EQ(a.state(), "");
  EXPECT_EQ(log->lines, (Lines{"error: Animator on Panel has no state \"Gone\"",
                               "error: SetBool on the Animator of Panel: no bool \"Stars\"",
                               "error: SetTrigger on the Animator of Panel: no parameter \"Missing\"",
                               "error: Animator on Panel: \"Stars\" is declared as int, not as trigger"}));
}

TEST_F(AnimatorTest, TheRecordListsEveryCallOfEveryAnimatorInOrderUntilTaken) {
  Animator& a = panel();
  // Placed under Menu so that the record has to give the path "Menu/Row" and not just the object's
  // name.
  Animator& b = panel("Row", &engine.CreateObject("Menu"));
  a.addTrigger("Open");
  a.addBool("Lit");
  b.addInteger("Stars");
  b.addState("Idle");
  a.SetTrigger("Open");
  b.SetInteger("Stars", 3);
  a.SetBool("Lit", true);
  b.Play("Idle");
  a.ResetTrigger("Open");
  a.SetBool("Missing", false);  // recorded though it changes nothing
  // The six calls appear in the order made, across both animators. The declarations above are not
  // listed, and calls that carry no value show null.
  EXPECT_EQ(record().toJson(), json::parse(R"([
    {"object": "Panel",    "call": "SetTrigger",   "name": "Open",    "value": null},
    {"object": "Menu/Row", "call": "SetInteger",   "name": "Stars",   "value": 3},
    {"object": "Panel",    "call": "SetBool",      "name": "Lit",     "value": true},
    {"object": "Menu/Row", "call": "Play",         "name": "Idle",    "value": null},
    {"object": "Panel",    "call": "ResetTrigger", "name": "Open",    "value": null},
    {"object": "Panel",    "call": "SetBool",      "name": "Missing", "value": false}
  ])"));
  // take hands over the entries and empties the record, so the next call becomes entry 0.
  EXPECT_EQ(record().take().size(), 6u);
  EXPECT_TRUE(record().calls().empty());
  a.SetTrigger("Open");
  ASSERT_EQ(record().calls().size(), 1u);
  EXPECT_EQ(record().calls()[0], (platform::AnimatorCall{"Panel", "SetTrigger", "Open", {}}));
}

TEST_F(AnimatorTest, TheRecordKeepsTheNewestCallsOfALongRunAndNoneWhenTurnedOff) {
  Animator& a = panel();
  a.addInteger("Stars");
  // Enough calls to pass the limit twice, plus a few so that the run does not end on a multiple of
  // it. With a limit of 100 that would be 207 calls with the values 0 to 206.
  const int made = static_cast<int>(platform::AnimatorRecord::kKept) * 2 + 7;
  for (int i = 0; i < made; ++i) a.SetInteger("Stars", i);
  const auto& kept = record().calls();
  ASSERT_FALSE(kept.empty());
  // The record may hold fewer than the limit, so the size is only bounded; the newest entry has to
  // be there.
  EXPECT_LE(kept.size(), platform::AnimatorRecord::kKept);
  EXPECT_EQ(kept.back(), (platform::AnimatorCall{"Panel", "SetInteger", "Stars", made - 1}));
  // What is kept runs unbroken up to the newest call.
  const int first = std::get<int>(kept.front().value);
  // The values were counted up by one, so a dropped or reordered entry breaks the sequence. If the
  // oldest kept value is 150, entry 3 must be 153.
  for (std::size_t i = 0; i < kept.size(); ++i) ASSERT_EQ(std::get<int>(kept[i].value), first + static_cast<int>(i));

  record().clear();
  record().setKeeping(false);
  a.SetInteger("Stars", 1);
  EXPECT_TRUE(record().calls().empty());
  EXPECT_EQ(a.GetInteger("Stars"), 1);  // the call itself still acts
}

// The clips are attached before the copy is made and must come along with it. They have to act on
// the copy's Box and Glow, while the original's stay at 0 and hidden.
TEST_F(AnimatorTest, ACopyPlaysItsClipsOnItsOwnObjects) {
  Animator& original = panel("Card");
  original.onTrigger("Open", MoveBoxTo(7));
  original.onBool("Lit", true, Animator::Show("Glow", true));
  GameObject& copyObject = engine.Instantiate(original.gameObject(), nullptr);
  auto* copy = copyObject.GetComponent<Animator>();
  ASSERT_NE(copy, nullptr);
  copy->SetTrigger("Open");
  copy->SetBool("Lit", true);
  EXPECT_EQ(boxX(*copy), 7);
  EXPECT_TRUE(glowShown(*copy));
  EXPECT_EQ(boxX(original), 0);
  EXPECT_FALSE(glowShown(original));
  // The copy's SetTrigger is the first entry, so making the copy recorded nothing. The copy
  // appears under its own numbered name.
  EXPECT_EQ(record().calls().front().object, "Card (1)");
}

TEST_F(AnimatorTest, TheDumpShowsTheStateAndTheParameters) {
  Animator& a = panel();
  a.addTrigger("Open");
  a.addInteger("Stars", 2);
  a.addState("Idle");
  a.Play("Idle");
  const platform::TypeInfo* info = a.typeInfo();
  ASSERT_NE(info, nullptr);
  json dumped;
  // Reads each field through the type information, as a dump would. Comparing the whole object
  // means that a field added to the list also has to be added to the expected text.
  for (const platform::PlainField* f : info->allFields()) dumped[f->name] = f->read(a);
  EXPECT_EQ(dumped, json::parse(R"({"state": "Idle", "parameters": {"Open": false, "Stars": 2}})"));
}

}  // namespace kalameh::test
