// The content audit on small tables: each kind of fault is found and named with the file
// and the record, the allow-list lets a right word through, and emoji are counted as a
// player sees them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/ContentAudit.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

// Runs the content audit over small hand-made level tables and checks the fault texts it returns.
// Record builds a level with no keys, no grade and, unless given, no parts, so a test spells out
// just what it is about. The fixture supplies a small dictionary, an allow-list and one shared
// font, and each test builds its own audit from them. An audit remembers what it has met, so the
// stale-entry checks are asked after the tables have gone through the same object. The later tests
// call the static helpers, the loaders, the font and the dictionary directly.
LevelContent::Level Record(std::vector<std::u16string> answer, std::string display, std::string picture,
                           std::string gloss = "a test picture", std::vector<std::string> parts = {}) {
  return {std::move(answer), std::move(display), platform::Picture::Emoji(std::move(picture)), std::move(gloss), u"",
          std::move(parts), 0, ""};
}

// Google Test builds a fresh fixture for each test, so the dictionary and the allow-list start
// anew each time; the font alone outlives a test.
class ContentAuditTest : public ::testing::Test {
 protected:
  // Built on first use and kept for the whole run, because the EmojiFont constructor opens the
  // font file twice, once for SDL_ttf and once for HarfBuzz. It throws when the font cannot be
  // opened, which fails the test that asked first.
  static const EmojiFont& Font() {
    static EmojiFont font;
    return font;
  }
  PersianDictionary dictionary = PersianDictionary::Of({"سیب", "گربه", "کیک", "تولد"});
  // This word must stay out of the dictionary above: the allow-list is then the one thing that
  // lets it through, and its entry does not count as stale.
  AllowList allowed{{"پنگوئن", "a loanword the dictionary lacks"}};
};

TEST_F(ContentAuditTest, AGoodTableHasNoFault) {
  ContentAudit audit(dictionary, Font(), allowed);
  std::vector<LevelContent::Level> levels{Record({u"سیب"}, "سیب", "🍎"), Record({u"کیک", u"تولد"}, "کیک تولد", "🎂"),
                                          Record({u"پنگوئن"}, "پنگوئن", "🐧")};
  // The empty rules ask for exactly one emoji in a picture. Comparing with an empty vector, rather
  // than calling empty(), makes a failure print the faults.
  EXPECT_EQ(audit.audit("picture.json", levels, {}), std::vector<std::string>{});
  // Has to follow the audit call: the third record is what marks the allow-list entry as used.
  EXPECT_EQ(audit.staleAllowed(), std::vector<std::string>{});
}

struct Fault {
  const char* name;
  LevelContent::Level record;
  const char* message;  // a part of the fault's text
};

// Google Test finds this by argument-dependent lookup, so it must stay in the namespace of Fault.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// Adds the parameter to the existing fixture; TestWithParam would bring a second ::testing::Test
// base beside the one ContentAuditTest already has.
class ContentAuditFaultTest : public ContentAuditTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(ContentAuditFaultTest, IsFoundNamingTheFileTheRecordAndTheFault) {
  ContentAudit audit(dictionary, Font(), allowed);
  // The sound record comes first for two reasons: the faulty one gets index 1, which tells the
  // zero-based record number from the one-based level number, and the two repeat cases have
  // something to repeat.
  std::vector<LevelContent::Level> levels{Record({u"سیب"}, "سیب", "🍎"), GetParam().record};
  std::vector<std::string> faults = audit.audit("picture.json", levels, {});
  ASSERT_FALSE(faults.empty());
  bool named = false;
  // One bad record may raise several faults. All of them must point at record 1, but it is enough
  // that one carries the expected text.
  for (const std::string& fault : faults) {
    // rfind with position 0 can match at the very start and nowhere else, so this is a starts-with
    // test.
    EXPECT_EQ(fault.rfind("picture.json: record 1 (level 2): ", 0), 0u) << fault;
    named = named || fault.find(GetParam().message) != std::string::npos;
  }
  EXPECT_TRUE(named) << ::testing::PrintToString(faults);
}

// Each record is meant to be wrong in one respect. RepeatedAnswer, for instance, takes a green
// apple so that its picture differs from the red one of record 0, and JoinedSequenceTheFontLacks
// counts as one emoji yet is drawn as two glyphs. The names become part of the test names, so they
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Faults, ContentAuditFaultTest,
    ::testing::Values(
        Fault{"ArabicLetterForm", Record({u"\u06A9\u064A\u06A9"}, "\u06A9\u064A\u06A9", "🍰"), "U+064A, which is no Persian letter"},
        Fault{"ArabicYehAmongTheKeys",
              LevelContent::Level{{u"گربه"}, "گربه", platform::Picture::Emoji("🐱"), "a cat", u"گربه\u064Aابپتثجچحخ", {}, 0, ""},
              "the keys hold U+064A"},
        Fault{"UnknownWord", Record({u"گربا"}, "گربا", "🐱"), "\"گربا\" is not in the Persian dictionary nor in the allow-list"},
        Fault{"DisplayOtherThanTheAnswer", Record({u"گربه"}, "گرپه", "🐱"), "is not the answer's words"},
        Fault{"GlossNotInEnglish", Record({u"گربه"}, "گربه", "🐱", "گربه"), "is not plain English text"},
        Fault{"EmojiTheFontLacks", Record({u"گربه"}, "گربه", "\uE000"), "cannot draw U+E000"},
        Fault{"JoinedSequenceTheFontLacks", Record({u"گربه"}, "گربه", "🐱\u200D🍎"), "as 2 glyphs, not as its 1 emoji"},
        Fault{"TwoEmojiForOnePicture", Record({u"گربه"}, "گربه", "🐱🏠"), "shows 2 emoji, not 1"},
        Fault{"RepeatedAnswer", Record({u"سیب"}, "سیب", "🍏"), "repeats the answer \"سیب\" of record 0"},
        Fault{"RepeatedPicture", Record({u"گربه"}, "گربه", "🍎"), "repeats the picture \"🍎\" of record 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentAuditTest, CombinedPicturesTakeTwoToFourEmoji) {
  ContentAudit audit(dictionary, Font(), allowed);
  // The smallest and the largest number of emoji, both allowed: the next two checks sit exactly on
  // 2 and 4.
  ContentAudit::Rules combined{2, 4};
  EXPECT_TRUE(audit.audit("combined.json", {Record({u"کیک"}, "کیک", "🍰🎂")}, combined).empty());
  EXPECT_TRUE(audit.audit("combined.json", {Record({u"کیک"}, "کیک", "🍰🎂🎈🎁")}, combined).empty());
  // One below and one above the limits. The last picture has six code points but five emoji, since
  // the candle carries a presentation selector.
  for (const char* picture : {"🍰", "🍰🎂🎈🎁🕯️"}) {
    auto faults = audit.audit("combined.json", {Record({u"کیک"}, "کیک", picture)}, combined);
    // Asserts rather than expects, because faults[0] below would be read out of range on an empty
    // list. It also shows that leaving out the parts is no fault.
    ASSERT_EQ(faults.size(), 1u) << picture;
    EXPECT_NE(faults[0].find("not 2 to 4"), std::string::npos) << faults[0];
  }
}

// The parts of a combined picture name its emoji's words as the player reads them, first
// emoji (drawn at the right) first.
TEST_F(ContentAuditTest, ACombinedPictureMustReadInTheAnswersWordOrder) {
  struct Case {
    const char* name;
    std::vector<std::u16string> answer;
    const char* display;
    const char* picture;
    std::vector<std::string> parts;
    const char* fault;  // a part of the one fault, or nullptr for none
  };
  // A part matches the answer's letters with the word breaks and half-spaces ignored, and آب
  // matches the plain alef in مرغابی. In گلخانه the part گل starts at letter 0 and خانه at letter
  // 2, so the parts خانه, گل run backwards. A part the answer does not spell, such as کلید, is
  // passed over, but an answer that spells none of them is a fault.
  const Case cases[] = {
      {"JoinedWithASpace", {u"آب", u"پرتقال"}, "آب پرتقال", "💧🍊", {"آب", "پرتقال"}, nullptr},
      {"ReversedJoinedWithASpace", {u"آب", u"پرتقال"}, "آب پرتقال", "🍊💧", {"پرتقال", "آب"},
       "reads \"آب\" after \"پرتقال\", but the answer has it before"},
      {"OneWordWithAlefMadda", {u"مرغابی"}, "مرغابی", "🐔💧", {"مرغ", "آب"}, nullptr},
      {"ReversedOneWord", {u"گلخانه"}, "گلخانه", "🏠🌹", {"خانه", "گل"}, "wrong order"},
      {"JoinedWithAnAnd", {u"موش", u"و", u"گربه"}, "موش و گربه", "🐭🐱", {"موش", "گربه"}, nullptr},
      {"ReversedWithAnAnd", {u"موش", u"و", u"گربه"}, "موش و گربه", "🐱🐭", {"گربه", "موش"}, "wrong order"},
      {"AClueBetweenTheWords", {u"صاحبخانه"}, "صاحبخانه", "🧑🔑🏠", {"صاحب", "کلید", "خانه"}, nullptr},
      {"AClueBetweenReversedWords", {u"صاحبخانه"}, "صاحبخانه", "🏠🔑🧑", {"خانه", "کلید", "صاحب"}, "wrong order"},
      {"APartWithAHalfSpace", {u"تخم", u"مرغ", u"رنگی"}, "تخم‌مرغ رنگی", "🥚🎨", {"تخم‌مرغ", "رنگ"}, nullptr},
      {"NoPartSpelt", {u"جنگل"}, "جنگل", "🌳🌲", {"درخت", "کاج"}, "spells none of its parts"},
      {"APartPerEmoji", {u"گلخانه"}, "گلخانه", "🌹🏠", {"گل", "خانه", "در"}, "gives 3 parts for the 2 emoji"},
      {"APartInArabicLetters", {u"کیک"}, "کیک", "🍰🎂", {"کیک", "\u0643\u064A\u0643"}, "U+0643, which is no Persian letter"},
  };
  // Holds the words of the answers and not every part: درخت and کلید are missing, yet bring no
  // fault of their own, so parts are not looked up. An answer word left out here would add a
  // second fault and break the count of one.
  const PersianDictionary words = PersianDictionary::Of(
      {"آب", "پرتقال", "مرغابی", "گلخانه", "موش", "و", "گربه", "صاحبخانه", "تخم", "مرغ", "رنگی", "جنگل", "کیک"});
  for (const Case& c : cases) {
    ContentAudit audit(words, Font(), allowed);
    auto faults = audit.audit("combined.json", {Record(c.answer, c.display, c.picture, "a test picture", c.parts)}, {2, 4});
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << c.name << ": " << ::testing::PrintToString(faults);
      continue;
    }
    ASSERT_EQ(faults.size(), 1u) << c.name << ": " << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.name << ": " << faults[0];
  }
}

// The display "x" does not match the answer, so these levels suit RampFaults, which looks at
// grades, and not the full audit.
LevelContent::Level Graded(std::u16string answer, std::string picture, int grade) {
  LevelContent::Level level = Record({std::move(answer)}, "x", std::move(picture));
  level.grade = grade;
  level.gradeWhy = "a test grade";
  return level;
}

// Blocks of two: the mean grade of each block may stay or rise, never fall.
TEST(GradeRampTest, AGradedTableMustNotGetEasierFromBlockToBlock) {
  // In blocks of two the means are 1.5 for grades 1 and 2, 2 for grades 3 and 1, and 3 for the
  // lone last level. The fourth level is easier than the third, which is allowed because blocks
  // are compared, not neighbours.
  const std::vector<LevelContent::Level> rising{Graded(u"الف", "🍎", 1), Graded(u"ب", "🍌", 2),
                                                Graded(u"پ", "🍇", 3), Graded(u"ت", "🍉", 1),
                                                Graded(u"ث", "🍒", 3)};
  EXPECT_EQ(ContentAudit::RampFaults("combined.json", rising, 2), std::vector<std::string>{});

  std::vector<LevelContent::Level> falling = rising;
  falling[2].grade = 1;  // block 2 now averages 1, below block 1's 1.5
  auto faults = ContentAudit::RampFaults("combined.json", falling, 2);
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  EXPECT_EQ(faults[0], "combined.json: levels 3 to 4 grade 1.00 on average, less than the 1.50 of the block before: "
                       "the table must not get easier");

  std::vector<LevelContent::Level> shortLast = rising;
  shortLast[4].grade = 1;  // the last block, one level long, averages 1 after block 2's 2
  faults = ContentAudit::RampFaults("combined.json", shortLast, 2);
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  EXPECT_NE(faults[0].find("levels 5 to 5 grade 1.00"), std::string::npos) << faults[0];

  std::vector<LevelContent::Level> ungraded = rising;
  // Grade 0 is what Record leaves on a level nobody has graded.
  ungraded[3].grade = 0;
  faults = ContentAudit::RampFaults("combined.json", ungraded, 2);
  // More faults may follow, as the missing grade can also pull down the mean of its block, so the
  // test fixes just the first one.
  ASSERT_FALSE(faults.empty());
  EXPECT_EQ(faults[0], "combined.json: record 3 (level 4): has no grade of 1 to 3");
}

TEST_F(ContentAuditTest, TheRampIsPartOfTheAuditOfAGradedTable) {
  const PersianDictionary words = PersianDictionary::Of({"کیک", "تولد"});
  ContentAudit audit(words, Font(), allowed);
  LevelContent::Level easy = Record({u"کیک"}, "کیک", "🍰🎂"), hard = Record({u"تولد"}, "تولد", "🎈🎁");
  easy.grade = 1;
  hard.grade = 3;
  EXPECT_TRUE(audit.audit("combined.json", {hard, easy}, {2, 4}).empty());  // not graded: no ramp
  // The third rule is the block size. With blocks of one level each level is its own mean, so 3
  // followed by 1 is a fall. Left out, as in the call above, it switches the ramp off although the
  // records carry grades.
  auto faults = audit.audit("combined.json", {hard, easy}, {2, 4, 1});
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  EXPECT_NE(faults[0].find("must not get easier"), std::string::npos) << faults[0];
  EXPECT_TRUE(audit.audit("combined.json", {easy, hard}, {2, 4, 1}).empty());
}

// Adds a builder for tables in which two chosen levels stand at a known distance, since a repeat
// inside one table depends on how far apart its two levels are.
class TablesTogetherTest : public ContentAuditTest {
 protected:
  // A table of `count` unrelated levels, with `first` and `second` put at the two places.
  static std::vector<LevelContent::Level> Spaced(LevelContent::Level first, std::size_t at, LevelContent::Level second,
                                                 std::size_t other, std::size_t count = 12) {
    // Twelve words and twelve pictures, so count must not exceed 12, and both places must be below
    // count. The fillers share no word and no leading emoji with one another; a new filler must
    // keep to that or it would raise faults of its own.
    static const char16_t* const kWords[] = {u"الف", u"ب", u"پ", u"ت", u"ث", u"ج", u"چ", u"ح", u"خ", u"د", u"ذ", u"ر"};
    static const char* const kPictures[] = {"🍏", "🍌", "🍇", "🍉", "🍒", "🍓", "🍑", "🍍", "🥝", "🥥", "🍋", "🍈"};
    std::vector<LevelContent::Level> levels;
    // These words are mostly unknown to the dictionary and the display is wrong, which does no
    // harm here: auditTogether compares levels with one another and leaves the checks of a single
    // record to audit.
    for (std::size_t i = 0; i < count; ++i) levels.push_back(Record({kWords[i]}, "x", kPictures[i]));
    levels[at] = std::move(first);
    // The two places must differ, or the second level would overwrite the first and the pair under
    // test would be gone.
    levels[other] = std::move(second);
    return levels;
  }
};

TEST_F(TablesTogetherTest, UnrelatedTablesHaveNoFault) {
  ContentAudit audit(dictionary, Font(), allowed);
  EXPECT_EQ(audit.auditTogether({{"picture.json", Spaced(Record({u"سیب"}, "سیب", "🍎"), 0, Record({u"گربه"}, "گربه", "🐱"), 1)},
                                 {"combined.json", {Record({u"کیک", u"تولد"}, "کیک تولد", "🎂🎈")}}},
                                {}),
            std::vector<std::string>{});
}

TEST_F(TablesTogetherTest, AnAnswerInTwoTablesIsRefusedNamingBoth) {
  ContentAudit audit(dictionary, Font(), allowed);
  // One table writes the answer as two words and the other as one. They still clash, because the
  // joined letters are compared. The fault is charged to the record in the later table and names
  // the earlier one.
  auto faults = audit.auditTogether(
      {{"picture.json", {Record({u"گربه"}, "گربه", "🐱"), Record({u"سیب", u"زمینی"}, "سیب‌زمینی", "🥔")}},
       {"combined.json", {Record({u"کیک"}, "کیک", "🎂🎈"), Record({u"سیبزمینی"}, "سیب‌زمینی", "🍎🌍")}}},
      {});
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  EXPECT_EQ(faults[0], "combined.json: record 1 (level 2): the answer \"سیبزمینی\" is picture.json: record 1 (level 2): "
                       "its answer too: an answer stands in one table");
}

TEST_F(TablesTogetherTest, AnAnswerThatIsAWordOfANearOneIsARepeat) {
  ContentAudit audit(dictionary, Font(), allowed);
  const LevelContent::Level lamp = Record({u"چراغ", u"جادو"}, "چراغ جادو", "🪔🧞"), magic = Record({u"جادو"}, "جادو", "🪄✨");
  // The nearest and the farthest distance that still count as near. With 5 the second level is
  // record 7, level 8.
  for (std::size_t apart : {1u, 5u}) {
    auto faults = audit.auditTogether({{"combined.json", Spaced(lamp, 2, magic, 2 + apart)}}, {});
    ASSERT_EQ(faults.size(), 1u) << apart << ": " << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0], "combined.json: record " + std::to_string(2 + apart) + " (level " + std::to_string(3 + apart) +
                             "): \"جادو\" repeats \"چراغ جادو\" of record 2, " + std::to_string(apart) +
                             " levels before: one answer is a word of the other");
  }
  // Either way round, and a run of words as much as one word.
  auto faults = audit.auditTogether(
      {{"combined.json", Spaced(Record({u"گنج"}, "گنج", "💰💎"), 0, Record({u"نقشه", u"گنج"}, "نقشه گنج", "🗺️❌"), 3)}}, {});
  EXPECT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  // Here the shorter answer comes first, at record 1, and the longer one at record 4. The two
  // words دست صدا stand side by side inside the four-word answer.
  faults = audit.auditTogether({{"proverbs.json", Spaced(Record({u"یک", u"دست", u"صدا", u"ندارد"}, "x", "👏"), 4,
                                                         Record({u"دست", u"صدا"}, "x", "✋"), 1)}},
                               {});
  EXPECT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  // Six levels apart is far enough, and a word inside another word is no repeat.
  EXPECT_TRUE(audit.auditTogether({{"combined.json", Spaced(lamp, 2, magic, 8)}}, {}).empty());
  // نانوا is the beginning of نانوایی but not a whole word of it. The pictures lead with different
  // emoji, so the other near-level rule stays silent too.
  EXPECT_TRUE(audit.auditTogether({{"combined.json", Spaced(Record({u"نانوا"}, "نانوا", "🍞👨‍🍳"), 0,
                                                            Record({u"نانوایی"}, "نانوایی", "🥖🏪"), 1)}},
                                  {})
                  .empty());
}

TEST_F(TablesTogetherTest, PicturesLeadingWithTheSameEmojiNearEachOtherAreARepeat) {
  ContentAudit audit(dictionary, Font(), allowed);
  // The answers share no word and the second emoji differ, so the red square in front is the one
  // thing that can make these two a repeat.
  const LevelContent::Level orange = Record({u"نارنجی"}, "نارنجی", "🟥🟨"), purple = Record({u"بنفش"}, "بنفش", "🟥🟦");
  auto faults = audit.auditTogether({{"combined.json", Spaced(orange, 4, purple, 7)}}, {});
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  EXPECT_EQ(faults[0], "combined.json: record 7 (level 8): \"بنفش\" repeats \"نارنجی\" of record 4, 3 levels before: "
                       "both pictures lead with 🟥");
  // A presentation selector makes no other lead; a joined sequence is one lead of its own.
  faults = audit.auditTogether({{"combined.json", Spaced(Record({u"ناهار"}, "x", "☀️🍽️"), 0, Record({u"شب"}, "x", "☀🌙"), 1)}}, {});
  EXPECT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  // The cook is a man joined to a pan. Comparing first code points alone would take both pictures
  // to lead with the man.
  EXPECT_TRUE(audit.auditTogether({{"combined.json", Spaced(Record({u"آشپز"}, "x", "👨‍🍳🏠"), 0, Record({u"مرد"}, "x", "👨🏠"), 1)}}, {})
                  .empty());
  // Records 4 and 10 are six apart, the same limit as for answers that share a word.
  EXPECT_TRUE(audit.auditTogether({{"combined.json", Spaced(orange, 4, purple, 10)}}, {}).empty());
}

TEST_F(TablesTogetherTest, APairMeantAsASetMayStandNearAndAnUnneededSetIsStale) {
  ContentAudit audit(dictionary, Font(), allowed);
  const LevelContent::Level orange = Record({u"نارنجی"}, "نارنجی", "🟥🟨"), purple = Record({u"بنفش"}, "بنفش", "🟥🟦");
  // The first set is written in the opposite order to the levels in the table, so a set must match
  // its pair either way round.
  const SetList sets{{{"بنفش", "نارنجی"}, "the colour mixes play as a set"}, {{"سبز", "نارنجی"}, "never near"}};
  EXPECT_TRUE(audit.auditTogether({{"combined.json", Spaced(orange, 4, purple, 5)}}, sets).empty());
  // Which sets were needed is learnt from the auditTogether call above, so asking before it would
  // say nothing useful about the first set.
  EXPECT_EQ(audit.staleSets(sets),
            std::vector<std::string>{"allow-list: the set \"سبز\" and \"نارنجی\" stands near in no table"});
}

TEST(SetListTest, ASetWithoutAReasonOrOfOtherThanTwoAnswersIsRefused) {
  TempFolder folder{"sets"};
  const auto file = folder / "allow-list.json";
  // In turn: an empty reason, no reason at all, one answer instead of two, an object where the
  // list belongs, and a file whose outermost value is not an object.
  for (const char* text : {R"({"sets": [{"answers": ["بنفش", "نارنجی"], "why": ""}]})",
                           R"({"sets": [{"answers": ["بنفش", "نارنجی"]}]})",
                           R"({"sets": [{"answers": ["بنفش"], "why": "w"}]})", R"({"sets": {"بنفش": "نارنجی"}})", "[]"}) {
    // The stream is a temporary that ends with this statement, so the text is flushed and the file
    // closed before LoadSets reads it. Each opening also empties the file of the previous text.
    std::ofstream(file) << text;
    EXPECT_THROW(ContentAudit::LoadSets(file.string()), std::runtime_error) << text;
  }
  // One file holds both the allowed words and the sets, so a file without sets is valid and yields
  // an empty list.
  std::ofstream(file) << R"({"words": {}})";
  EXPECT_TRUE(ContentAudit::LoadSets(file.string()).empty());
  // The file names the two answers in the other order from the expected value: loading puts a pair
  // into one fixed order, so the order in the file does not matter.
  std::ofstream(file) << R"({"sets": [{"answers": ["نارنجی", "بنفش"], "why": "a set"}]})";
  EXPECT_EQ(ContentAudit::LoadSets(file.string()), (SetList{{{"بنفش", "نارنجی"}, "a set"}}));
}

TEST_F(ContentAuditTest, AnAllowListEntryNoAnswerNeedsIsStale) {
  // One entry for each outcome: needed, needless because the dictionary has the word, and used by
  // no answer.
  AllowList extra{{"پنگوئن", "a loanword"}, {"سیب", "already known"}, {"نهنگ", "never used"}};
  ContentAudit audit(dictionary, Font(), extra);
  // The returned faults are ignored on purpose; the call is made so that the audit records which
  // words its answers use.
  audit.audit("picture.json", {Record({u"پنگوئن"}, "پنگوئن", "🐧"), Record({u"سیب"}, "سیب", "🍎")}, {});
  // The second entry is reported although an answer does use the word, since the dictionary would
  // have accepted it anyway. The whole list is compared, so the order of the messages counts as
  // well.
  EXPECT_EQ(audit.staleAllowed(), (std::vector<std::string>{"allow-list: \"سیب\" is in the dictionary already",
                                                            "allow-list: \"نهنگ\" is used by no answer"}));
}

TEST(AllowListTest, AnEntryWithoutAReasonIsRefused) {
  TempFolder folder{"allow-list"};
  const auto file = folder / "allow-list.json";
  // An empty reason, a list that leaves no place for reasons, and text that does not parse must
  // all end in the same exception type.
  for (const char* text : {R"({"words": {"پنگوئن": ""}})", R"({"words": ["پنگوئن"]})", "not json"}) {
    std::ofstream(file) << text;
    EXPECT_THROW(ContentAudit::LoadAllowList(file.string()), std::runtime_error) << text;
  }
  std::ofstream(file) << R"({"words": {"پنگوئن": "a loanword"}})";
  EXPECT_EQ(ContentAudit::LoadAllowList(file.string()), (AllowList{{"پنگوئن", "a loanword"}}));
}

TEST(EmojiCountTest, CountsWhatAPlayerSeesAsOneEmoji) {
  struct Case {
    const char* sequence;
    std::size_t count;
  };
  // Code points are no guide to the count: the pirate flag has four and is one emoji, while two
  // flags side by side also have four and are two, because regional indicators pair up. Joiners,
  // selectors, skin tones and keycap marks belong to the emoji before them.
  for (const Case& c : {Case{"🍎", 1}, Case{"☀️", 1}, Case{"👨‍🍳", 1}, Case{"🐦‍⬛", 1}, Case{"🏴‍☠️", 1},
                        Case{"👍🏽", 1}, Case{"1️⃣", 1}, Case{"🇮🇷", 1}, Case{"🇮🇷🇫🇷", 2},
                        Case{"🌹🏠", 2}, Case{"☀️🕶️", 2}, Case{"👨‍🍳🏠", 2}, Case{"🐟🍎🪙🌱", 4}})
    EXPECT_EQ(ContentAudit::EmojiCount(c.sequence), c.count) << c.sequence;
}

TEST(EmojiFontTest, NamesTheCodePointsItCannotDrawAndCountsTheGlyphsItDraws) {
  EmojiFont font;
  // The joiner here and the selector in the next check are skipped by missing(), so an empty
  // result speaks for the visible pieces and not for the joined glyph; drawnGlyphs tests that
  // below.
  EXPECT_TRUE(font.missing("👨‍🍳").empty());
  EXPECT_TRUE(font.missing("☀️").empty());
  // U+E000 is a private-use code point. It is reported alone, which shows that the search goes on
  // past it and that the emoji on both sides are found.
  EXPECT_EQ(font.missing("🍎\uE000🏠"), std::vector<char32_t>{0xE000});
  for (const char* one : {"🍎", "☀️", "👨‍🍳", "🐦‍⬛", "🏴‍☠️", "🇮🇷", "👍🏽"}) EXPECT_EQ(font.drawnGlyphs(one), 1u) << one;
  EXPECT_EQ(font.drawnGlyphs("🐱\u200D🍎"), 2u);  // no such sequence: the pieces stand apart
  EXPECT_EQ(font.drawnGlyphs("🌹🏠"), 2u);
  // 0xF0 announces three more bytes but one is left, so it gives U+FFFD and the decoder moves on
  // by a single byte. 0x9F cannot start a sequence and gives the second one.
  EXPECT_EQ(font.missing("\xF0\x9F"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));  // each byte of a cut sequence
}

TEST(PersianDictionaryTest, KnowsEverydayWordsAndNotMadeUpOnes) {
  // Reads the installed Hunspell file and throws if it is absent, so this test needs the
  // dictionary package on the machine.
  PersianDictionary dictionary = PersianDictionary::Load();
  EXPECT_GT(dictionary.size(), 100000u);
  for (const char* word : {"سیب", "گربه", "خورشید", "کتابخانه"}) EXPECT_TRUE(dictionary.has(word)) << word;
  // The last word is کتاب written with the Arabic kaf U+0643. The lookup compares bytes and folds
  // no letter forms, so a word that looks right on screen is still unknown.
  for (const char* word : {"گربا", "سیبب", "\u0643\u062A\u0627\u0628"}) EXPECT_FALSE(dictionary.has(word)) << word;
}

}  // namespace
}  // namespace kalameh::test
