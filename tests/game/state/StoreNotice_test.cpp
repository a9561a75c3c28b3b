/*
 * Marks troubles on the scripted preferences store and checks what the notice puts on screen, and
 * for how long. The fixture ticks the notice frame by frame, so a test adds the note, marks a
 * trouble, runs frames and reads the note's active flag and text. What has been told belongs to
 * the run and not to one notice object, which is why resetting the class values stands for a new
 * run.
 */
#include "game/state/StoreNotice.h"

#include <gtest/gtest.h>

#include "backends/scripted/HeadlessServices.h"
#include "platform/object/ClassValues.h"
#include "game/state/StoreTexts.h"
#include "support/EngineFixture.h"

namespace kalameh {
namespace {

using platform::PrefsTrouble;

class StoreNoticeTest : public test::EngineFixture {
 protected:
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }

  // A scene's note: hidden until a notice is up.
  struct Note {
    platform::GameObject& note;
    platform::RtlText& text;
  };
  Note AddNote() {
    platform::GameObject& layer = engine.CreateUIObject("StoreNotice");
    platform::GameObject& note = engine.CreateUIObject("Note", &layer);
    auto& text = note.AddComponent<platform::RtlText>();
    auto& notice = layer.AddComponent<StoreNotice>();
    notice.note = &note;
    notice.text = &text;
    return {note, text};
  }
  // Counts 60 frames to a second and rounds to the nearest whole frame: 0.5 s gives 30.5, cut to
  // 30.
  void RunSeconds(double seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

  platform::HeadlessServices services{engine};
};

TEST_F(StoreNoticeTest, AHealthyStoreShowsNothing) {
  Note n = AddNote();
  RunSeconds(1);
  EXPECT_FALSE(n.note.activeSelf());
}

TEST_F(StoreNoticeTest, EachTroubleIsToldOnceARunAndGoesAwayByItself) {
  struct Case {
    PrefsTrouble trouble;
    const char* text;
  };
  const Case cases[] = {{PrefsTrouble::Replaced, StoreTexts::kSetAside},
                        {PrefsTrouble::ReadOnly, StoreTexts::kReadOnly},
                        {PrefsTrouble::SaveFailing, StoreTexts::kSaveFailing},
                        {PrefsTrouble::OpenElsewhere, StoreTexts::kOpenElsewhere}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    platform::ClassValues::instance().ResetAll();
    Note n = AddNote();
    services.prefs()->MarkTrouble(c.trouble);
    engine.RunFrames(1);
    EXPECT_TRUE(n.note.activeSelf());
    EXPECT_EQ(n.text.text(), c.text);
    // Looks half a second before the end, then a second later, half a second past it, so a frame
    // of rounding cannot tip either check.
    RunSeconds(StoreNotice::kShownSeconds - 0.5);
    EXPECT_TRUE(n.note.activeSelf());
    RunSeconds(1);
    EXPECT_FALSE(n.note.activeSelf()) << "the notice stays up";
    // The trouble lasts; the player has been told, in this scene and in the next.
    RunSeconds(StoreNotice::kShownSeconds + 1);
    EXPECT_FALSE(n.note.activeSelf());
    // A second notice in the same run, with no reset between, stands for the next scene.
    Note next = AddNote();
    RunSeconds(1);
    EXPECT_FALSE(next.note.activeSelf());
    // Clears both notes of this case, so no earlier notice is left to react to the next trouble.
    for (platform::GameObject* root : engine.roots()) engine.Destroy(*root);
    engine.FlushDestroys();
  }
}

TEST_F(StoreNoticeTest, ALaterTroubleOfAnotherKindIsToldToo) {
  Note n = AddNote();
  services.prefs()->MarkTrouble(PrefsTrouble::Replaced);
  RunSeconds(StoreNotice::kShownSeconds + 1);
  EXPECT_FALSE(n.note.activeSelf());
  services.prefs()->MarkTrouble(PrefsTrouble::SaveFailing);
  engine.RunFrames(1);
  EXPECT_TRUE(n.note.activeSelf());
  EXPECT_EQ(n.text.text(), StoreTexts::kSaveFailing);
}

TEST_F(StoreNoticeTest, AReplacementReportedByTheStoreIsTold) {
  // Here the trouble comes before any notice exists, so the notice must find it on starting.
  services.prefs()->MarkReplaced("the file was not a database");
  Note n = AddNote();
  engine.RunFrames(1);
  EXPECT_TRUE(n.note.activeSelf());
  EXPECT_EQ(n.text.text(), StoreTexts::kSetAside);
}

}  // namespace
}  // namespace kalameh
