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

// Runs ContentAudit over small tables built in memory and compares the fault texts it returns,
// then checks the allow-list loader, the emoji counter, the emoji font and the Persian dictionary
// on their own. Record builds one level with empty keys, so the key-letter check has nothing to
// refuse unless a case builds its Level directly. The audit keeps references to the dictionary,
// font and allow-list, so these must outlive it. Calling audit() also records which words were
// used, which is why staleAllowed() is asked only afterwards.
LevelContent::Level Record(std::vector<std::u16string> answer, std::string display, std::string picture,
                           std::string gloss = "a test picture", std::vector<std::string> parts = {}) {
  return {std::move(answer), std::move(display), platform::Picture::Emoji(std::move(picture)), std::move(gloss), u"",
          std::move(parts)};
}

class ContentAuditTest : public ::testing::Test {
 protected:
  // The font is opened on the first call and shared by the tests that follow; its constructor
  // throws if the file cannot be opened.
  static const EmojiFont& Font() {
    static EmojiFont font;
    return font;
  }
  // Answers in tests on this fixture must come from these words or the allow-list, or an extra
  // dictionary fault appears.
  PersianDictionary dictionary = PersianDictionary::Of({"سیب", "گربه", "کیک", "تولد"});
  AllowList allowed{{"پنگوئن", "a loanword the dictionary lacks"}};
};

TEST_F(ContentAuditTest, AGoodTableHasNoFault) {
  ContentAudit audit(dictionary, Font(), allowed);
  std::vector<LevelContent::Level> levels{Record({u"سیب"}, "سیب", "🍎"), Record({u"کیک", u"تولد"}, "کیک تولد", "🎂"),
                                          Record({u"پنگوئن"}, "پنگوئن", "🐧")};
  // Empty braces give the default Rules, exactly one emoji in a picture.
  EXPECT_EQ(audit.audit("picture.json", levels, {}), std::vector<std::string>{});
  EXPECT_EQ(audit.staleAllowed(), std::vector<std::string>{});
}

// One bad record and the fault it must cause. The name becomes part of the test's name, so it must
// be unique and hold only letters, digits and underscores.
struct Fault {
  const char* name;
  LevelContent::Level record;
  const char* message;  // a part of the fault's text
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fault;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class ContentAuditFaultTest : public ContentAuditTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(ContentAuditFaultTest, IsFoundNamingTheFileTheRecordAndTheFault) {
  ContentAudit audit(dictionary, Font(), allowed);
  // The good record comes first so that the faulty one is record 1, level 2, and so that the
  // repeated answer and picture have something to repeat.
  std::vector<LevelContent::Level> levels{Record({u"سیب"}, "سیب", "🍎"), GetParam().record};
  std::vector<std::string> faults = audit.audit("picture.json", levels, {});
  ASSERT_FALSE(faults.empty());
  bool named = false;
  // A record may have several faults: the Arabic yeh also makes its word unknown to the
  // dictionary. Each must name record 1, but only one has to carry the expected text.
  for (const std::string& fault : faults) {
    EXPECT_EQ(fault.rfind("picture.json: record 1 (level 2): ", 0), 0u) << fault;
    named = named || fault.find(GetParam().message) != std::string::npos;
  }
  EXPECT_TRUE(named) << ::testing::PrintToString(faults);
}

// Each record is otherwise as right as its fault allows. In JoinedSequenceTheFontLacks the joiner
// makes cat and apple count as 1 emoji, while the font draws 2 glyphs.
INSTANTIATE_TEST_SUITE_P(
    Faults, ContentAuditFaultTest,
    ::testing::Values(
        Fault{"ArabicLetterForm", Record({u"\u06A9\u064A\u06A9"}, "\u06A9\u064A\u06A9", "🍰"), "U+064A, which is no Persian letter"},
        Fault{"ArabicYehAmongTheKeys",
              LevelContent::Level{{u"گربه"}, "گربه", platform::Picture::Emoji("🐱"), "a cat", u"گربه\u064Aابپتثجچحخ", {}},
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
  ContentAudit::Rules combined{2, 4};
  // Repeats are tracked within one audit() call, so using the same answer again in the next call
  // is no fault.
  EXPECT_TRUE(audit.audit("combined.json", {Record({u"کیک"}, "کیک", "🍰🎂")}, combined).empty());
  EXPECT_TRUE(audit.audit("combined.json", {Record({u"کیک"}, "کیک", "🍰🎂🎈🎁")}, combined).empty());
  // One emoji is just below the range and five just above; the selector after the candle adds
  // nothing to the count.
  for (const char* picture : {"🍰", "🍰🎂🎈🎁🕯️"}) {
    auto faults = audit.audit("combined.json", {Record({u"کیک"}, "کیک", picture)}, combined);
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
  // The audit looks for each part after the end of the last one found. In گلخانه, خانه is found at
  // 2 and ends at 6; گل is then not found from 6 on but stands at 0, so the order is wrong. A clue
  // such as کلید is not in the answer and leaves the position where it was.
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
  // Holds every answer word of the cases, even the lone و, so that no dictionary fault joins the
  // one expected.
  const PersianDictionary words = PersianDictionary::Of(
      {"آب", "پرتقال", "مرغابی", "گلخانه", "موش", "و", "گربه", "صاحبخانه", "تخم", "مرغ", "رنگی", "جنگل", "کیک"});
  for (const Case& c : cases) {
    ContentAudit audit(words, Font(), allowed);
    auto faults = audit.audit("combined.json", {Record(c.answer, c.display, c.picture, "a test picture", c.parts)}, {2, 4});
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << c.name << ": " << ::testing::PrintToString(faults);
      continue;
    }
    // Exactly one fault shows that a case does not trip other checks: the surplus در in
    // APartPerEmoji passes as a clue and only the number of parts is wrong.
    ASSERT_EQ(faults.size(), 1u) << c.name << ": " << ::testing::PrintToString(faults);
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.name << ": " << faults[0];
  }
}

TEST_F(ContentAuditTest, AnAllowListEntryNoAnswerNeedsIsStale) {
  AllowList extra{{"پنگوئن", "a loanword"}, {"سیب", "already known"}, {"نهنگ", "never used"}};
  ContentAudit audit(dictionary, Font(), extra);
  // The faults are ignored; the call is needed to mark the words as used.
  audit.audit("picture.json", {Record({u"پنگوئن"}, "پنگوئن", "🐧"), Record({u"سیب"}, "سیب", "🍎")}, {});
  // سیب is used, but being in the dictionary is enough to make it stale. The order is that of the
  // map's sorted keys.
  EXPECT_EQ(audit.staleAllowed(), (std::vector<std::string>{"allow-list: \"سیب\" is in the dictionary already",
                                                            "allow-list: \"نهنگ\" is used by no answer"}));
}

TEST(AllowListTest, AnEntryWithoutAReasonIsRefused) {
  TempFolder folder{"allow-list"};
  const auto file = folder / "allow-list.json";
  // An empty reason, a list in place of an object, and text that does not parse. The loader parses
  // without exceptions, so the last also ends in its own runtime_error.
  for (const char* text : {R"({"words": {"پنگوئن": ""}})", R"({"words": ["پنگوئن"]})", "not json"}) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader reads it.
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
  // A joiner ties the next code point to the emoji before it, and skin tones, selectors and
  // keycaps add nothing. Regional indicators pair up: the third of four opens a new flag, giving
  // 2.
  for (const Case& c : {Case{"🍎", 1}, Case{"☀️", 1}, Case{"👨‍🍳", 1}, Case{"🐦‍⬛", 1}, Case{"🏴‍☠️", 1},
                        Case{"👍🏽", 1}, Case{"1️⃣", 1}, Case{"🇮🇷", 1}, Case{"🇮🇷🇫🇷", 2},
                        Case{"🌹🏠", 2}, Case{"☀️🕶️", 2}, Case{"👨‍🍳🏠", 2}, Case{"🐟🍎🪙🌱", 4}})
    EXPECT_EQ(ContentAudit::EmojiCount(c.sequence), c.count) << c.sequence;
}

TEST(EmojiFontTest, NamesTheCodePointsItCannotDrawAndCountsTheGlyphsItDraws) {
  EmojiFont font;
  EXPECT_TRUE(font.missing("👨‍🍳").empty());
  EXPECT_TRUE(font.missing("☀️").empty());
  // Only U+E000 is reported; the emoji around it are drawable.
  EXPECT_EQ(font.missing("🍎\uE000🏠"), std::vector<char32_t>{0xE000});
  for (const char* one : {"🍎", "☀️", "👨‍🍳", "🐦‍⬛", "🏴‍☠️", "🇮🇷", "👍🏽"}) EXPECT_EQ(font.drawnGlyphs(one), 1u) << one;
  EXPECT_EQ(font.drawnGlyphs("🐱\u200D🍎"), 2u);  // no such sequence: the pieces stand apart
  EXPECT_EQ(font.drawnGlyphs("🌹🏠"), 2u);
  // F0 announces three more bytes but one is left, and 9F cannot start a sequence, so each gives
  // U+FFFD.
  EXPECT_EQ(font.missing("\xF0\x9F"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));  // each byte of a cut sequence
}

TEST(PersianDictionaryTest, KnowsEverydayWordsAndNotMadeUpOnes) {
  PersianDictionary dictionary = PersianDictionary::Load();
  // A lower bound, so the word list may change in size but not load nearly empty.
  EXPECT_GT(dictionary.size(), 100000u);
  for (const char* word : {"سیب", "گربه", "خورشید", "کتابخانه"}) EXPECT_TRUE(dictionary.has(word)) << word;
  // The last word is written with Arabic kaf, U+0643, so lookup must not treat it as the Persian
  // letter.
  for (const char* word : {"گربا", "سیبب", "\u0643\u062A\u0627\u0628"}) EXPECT_FALSE(dictionary.has(word)) << word;
}

}  // namespace
}  // namespace kalameh::test
