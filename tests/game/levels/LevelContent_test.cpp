// Reading a level table: a good file gives its records, and every kind of fault refuses
// the whole file with a message naming the file, the record and the fault.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/object/FieldJson.h"
#include "game/levels/LevelContent.h"
#include "game/levels/LevelTables.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

std::string File(const std::string& records) { return R"({"levels": [)" + records + "]}"; }

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

const char* kGood = R"({"answer": ["کیک", "تولد"], "display": "کیک تولد", "picture": "🎂", "gloss": "a cake",
                        "keys": "کیکتولدابپتثجچ"})";

TEST(LevelContentTest, AGoodRecordKeepsItsWordsLettersPictureAndDisplay) {
  auto levels = LevelContent::Parse(File(kGood), "picture.json", LevelTables::PictureRules());
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].answer, (std::vector<std::u16string>{u"کیک", u"تولد"}));
  EXPECT_EQ(levels[0].display, "کیک تولد");
  EXPECT_EQ(levels[0].picture, platform::Picture::Emoji("🎂"));
  EXPECT_EQ(levels[0].keys.size(), 14u);
  EXPECT_TRUE(levels[0].parts.empty());
}

TEST(LevelContentTest, ACombinedRecordKeepsItsPartsInReadingOrder) {
  auto levels = LevelContent::Parse(File(R"({"answer": ["آب", "پرتقال"], "display": "آب پرتقال", "picture": "💧🍊",
                                            "gloss": "g", "keys": "آبپرتقالابپتثج", "parts": ["آب", "پرتقال"]})"),
                                    "combined.json", LevelTables::PictureRules());
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].parts, (std::vector<std::string>{"آب", "پرتقال"}));
}

TEST(LevelContentTest, AGradeIsKeptForTheAuditAndLeavesThePlayedRecordAsItWas) {
  const std::string graded = R"({"answer": ["کیک", "تولد"], "display": "کیک تولد", "picture": "🎂", "gloss": "a cake",
                                 "keys": "کیکتولدابپتثجچ", "grade": {"score": 3, "why": "the cake hides the party"}})";
  auto levels = LevelContent::Parse(File(std::string(kGood) + "," + graded), "combined.json", LevelTables::PictureRules());
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].grade, 0);
  EXPECT_EQ(levels[0].gradeWhy, "");
  EXPECT_EQ(levels[1].grade, 3);
  EXPECT_EQ(levels[1].gradeWhy, "the cake hides the party");
  EXPECT_EQ(levels[1].answer, levels[0].answer);
  EXPECT_EQ(levels[1].display, levels[0].display);
  EXPECT_EQ(levels[1].picture, levels[0].picture);
  EXPECT_EQ(levels[1].keys, levels[0].keys);
}

struct Fault {
  const char* name;
  std::string record;
  const char* message;  // a part of the error's text
};

class LevelContentFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(LevelContentFaultTest, IsRefusedNamingTheFileTheRecordAndTheFault) {
  const Fault& f = GetParam();
  try {
    LevelContent::Parse(File(std::string(kGood) + "," + f.record), "picture.json", LevelTables::PictureRules());
    FAIL() << "accepted";
  } catch (const LevelContent::Error& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("picture.json: record 1 (level 2)"), std::string::npos) << what;
    EXPECT_NE(what.find(f.message), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LevelContentFaultTest,
    ::testing::Values(
        Fault{"MissingAnswer", R"({"display": "x", "picture": "🍎", "gloss": "g", "keys": "سیبابپتثجچحخدذ"})", "has no \"answer\""},
        Fault{"AnswerNotAnArray", R"({"answer": "سیب", "display": "سیب", "picture": "🍎", "gloss": "g", "keys": "سیبابپتثجچحخدذ"})", "\"answer\" must be"},
        Fault{"WrongKindOfDisplay", R"({"answer": ["سیب"], "display": 3, "picture": "🍎", "gloss": "g", "keys": "سیبابپتثجچحخدذ"})", "\"display\" must be"},
        Fault{"NoPicture", R"({"answer": ["سیب"], "display": "سیب", "picture": "", "gloss": "g", "keys": "سیبابپتثجچحخدذ"})", "\"picture\" must be"},
        Fault{"PicturePathLeavesTheFolder", R"({"answer": ["سیب"], "display": "سیب", "picture": {"file": "../x.png"}, "gloss": "g", "keys": "سیبابپتثجچحخدذ"})", "plain file name"},
        Fault{"HalfSpaceInAnswer", R"({"answer": ["سیب‌زمینی"], "display": "سیب", "picture": "🍎", "gloss": "g", "keys": "سیبزمینیابپتثج"})", "no Persian letter"},
        Fault{"ThirteenKeys", R"({"answer": ["سیب"], "display": "سیب", "picture": "🍎", "gloss": "g", "keys": "سیبابپتثجچحخد"})", "must hold 14 letters, not 13"},
        Fault{"PartsNotAnArray", R"({"answer": ["سیب"], "display": "سیب", "picture": "🍎", "gloss": "g", "keys": "سیبابپتثجچحخدذ", "parts": "سیب"})", "\"parts\" must be"},
        Fault{"EmptyPart", R"({"answer": ["سیب"], "display": "سیب", "picture": "🍎", "gloss": "g", "keys": "سیبابپتثجچحخدذ", "parts": ["سیب", ""]})", "every word of \"parts\""},
        Fault{"KeysCannotTypeTheAnswer", R"({"answer": ["ببب"], "display": "ببب", "picture": "🍎", "gloss": "g", "keys": "بباپتثجچحخدذرز"})", "too few \"ب\""},
        Fault{"DiacriticInAnswer", R"({"answer": ["سیبَ"], "display": "سیب", "picture": "🍎", "gloss": "g", "keys": "سیبَابپتثجچحخد"})", "no Persian letter"},
        Fault{"PersianDigitInAnswer", R"({"answer": ["سیب۳"], "display": "سیب", "picture": "🍎", "gloss": "g", "keys": "سیب۳ابپتثجچحخد"})", "no Persian letter"},
        Fault{"ArabicKafInAnswer", R"({"answer": ["كیک"], "display": "کیک", "picture": "🍎", "gloss": "g", "keys": "كیکابپتثجچحخد"})", "no Persian letter"},
        Fault{"DiacriticInKeys", R"({"answer": ["سیب"], "display": "سیب", "picture": "🍎", "gloss": "g", "keys": "سیبًابپتثجچحخد"})", "\"keys\" holds a character"},
        Fault{"DisplayTooLong", R"({"answer": ["سیب"], "display": ")" + Repeat("ا", 65) + R"(", "picture": "🍎", "gloss": "g", "keys": "سیبابپتثجچحخدذ"})", "\"display\" must be at most 64 characters"},
        Fault{"PictureTooLong", R"({"answer": ["سیب"], "display": "سیب", "picture": ")" + Repeat("🍎", 33) + R"(", "gloss": "g", "keys": "سیبابپتثجچحخدذ"})", "\"picture\" must be at most 32 characters"},
        Fault{"GradeNotAnObject", R"({"answer": ["سیب"], "display": "سیب", "picture": "🍎", "gloss": "g", "keys": "سیبابپتثجچحخدذ", "grade": 2})", "\"grade\" must be"},
        Fault{"GradeWithoutWhy", R"({"answer": ["سیب"], "display": "سیب", "picture": "🍎", "gloss": "g", "keys": "سیبابپتثجچحخدذ", "grade": {"score": 2}})", "\"grade\" must be"},
        Fault{"GradeScoreNotANumber", R"({"answer": ["سیب"], "display": "سیب", "picture": "🍎", "gloss": "g", "keys": "سیبابپتثجچحخدذ", "grade": {"score": "2", "why": "w"}})", "\"grade\" must be"},
        Fault{"GradeAboveThree", R"({"answer": ["سیب"], "display": "سیب", "picture": "🍎", "gloss": "g", "keys": "سیبابپتثجچحخدذ", "grade": {"score": 4, "why": "w"}})", "scores 1 to 3, not 4"},
        Fault{"GradeZero", R"({"answer": ["سیب"], "display": "سیب", "picture": "🍎", "gloss": "g", "keys": "سیبابپتثجچحخدذ", "grade": {"score": 0, "why": "w"}})", "scores 1 to 3, not 0"},
        Fault{"PictureFileNameTooLong", R"({"answer": ["سیب"], "display": "سیب", "picture": {"file": ")" + std::string(29, 'a') + R"(.png"}, "gloss": "g", "keys": "سیبابپتثجچحخدذ"})", "\"picture\" must be at most 32 characters"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelContentTest, AnAnswerNeedingMoreRowsThanTheSceneHasIsRefused) {
  // Two words of five letters take two rows: too many for a scene of one row anchor.
  LevelContent::Rules oneRow = LevelTables::PictureRules();
  oneRow.rowCount = 1;
  std::string twoRows = File(R"({"answer": ["ابپتث", "ابپتث"], "display": "x", "picture": "🍎", "gloss": "g",
                                  "keys": "ابپتثابپتثجچحخ"})");
  EXPECT_EQ(LevelContent::Parse(twoRows, "a.json", LevelTables::PictureRules()).size(), 1u);
  try {
    LevelContent::Parse(twoRows, "a.json", oneRow);
    FAIL() << "accepted";
  } catch (const LevelContent::Error& e) {
    EXPECT_NE(std::string(e.what()).find("more rows than the scene's 1"), std::string::npos) << e.what();
  }
}

TEST(LevelContentTest, AnswersTakeAlefWithMaddaAndYehWithHamzaAndTextsTakeTheirLongestLength) {
  const std::string record = R"({"answer": ["پنگوئن", "آب"], "display": ")" + Repeat("ا", 64) + R"(", "picture": ")" +
                             Repeat("🍎", 32) + R"(", "gloss": "g", "keys": "پنگوئنآبتثجچحخ"})";
  auto levels = LevelContent::Parse(File(record), "picture.json", LevelTables::PictureRules());
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].answer, (std::vector<std::u16string>{u"پنگوئن", u"آب"}));
}

TEST(LevelContentTest, AFileThatCannotBeReadIsTheLoadersErrorNamingIt) {
  const TempFolder content("content-folder");
  const std::filesystem::path folder = content / "picture.json";  // a folder where a file should be
  std::filesystem::create_directories(folder);
  for (const std::filesystem::path& file : {folder, folder / "missing.json"}) {
    try {
      LevelContent::Load(file, LevelTables::PictureRules());
      ADD_FAILURE() << file << " was read";
    } catch (const LevelContent::Error& e) {
      EXPECT_NE(std::string(e.what()).find(file.string() + ": cannot be read"), std::string::npos) << e.what();
    }
  }
}

TEST(LevelContentTest, BrokenJsonAndAnEmptyTableAreRefusedWhole) {
  EXPECT_THROW(LevelContent::Parse("{\"levels\": [", "a.json", LevelTables::PictureRules()), LevelContent::Error);
  EXPECT_THROW(LevelContent::Parse(File(""), "a.json", LevelTables::PictureRules()), LevelContent::Error);
  EXPECT_THROW(LevelContent::Load("/nonexistent/picture.json", LevelTables::PictureRules()), LevelContent::Error);
}

TEST(LevelContentTest, AProverbLongerThanTheSceneKeysIsRefusedAndOneOfTwentyEightIsNot) {
  auto proverb = [](const std::string& words) {
    return File(R"({"answer": [)" + words + R"(], "display": "d", "picture": "📖", "gloss": "g"})");
  };
  // 28 letters over four rows: seven words of four letters.
  std::string fits = R"("ابپت","ابپت","ابپت","ابپت","ابپت","ابپت","ابپت")";
  EXPECT_EQ(LevelContent::Parse(proverb(fits), "p.json", LevelTables::ProverbRules()).size(), 1u);
  try {
    LevelContent::Parse(proverb(fits + R"(,"ا")"), "p.json", LevelTables::ProverbRules());
    FAIL() << "a 29-letter proverb was accepted";
  } catch (const LevelContent::Error& e) {
    EXPECT_NE(std::string(e.what()).find("29 letters"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace kalameh::test
