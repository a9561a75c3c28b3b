// Reading a level table: a good file gives its records, and every kind of fault refuses
// the whole file with a message naming the file, the record and the fault.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include "platform/object/FieldJson.h"
#include "game/levels/LevelContent.h"
#include "game/levels/LevelTables.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

// Puts records into the table's outer object. The text goes in unchecked, so a test can pass a
// broken record, several joined by commas, or none.
std::string File(const std::string& records) { return R"({"levels": [)" + records + "]}"; }

// Repeats a whole string and not a byte, so a letter of several UTF-8 bytes stays intact and
// `times` is the number of characters.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Two words whose eight letters are all among the 14 keys. It fits the picture rules, and stands
// first in the fault tests so that the faulty record gets index 1.
const char* kGood = R"({"answer": ["کیک", "تولد"], "display": "کیک تولد", "picture": "🎂", "gloss": "a cake",
                        "keys": "کیکتولدابپتثجچ"})";

// `count` records, each `record`, as one table.
std::string Records(const std::string& record, std::size_t count) {
  std::string records;
  // Room for each record and its comma, so a table of thousands is not copied again and again as
  // it grows.
  records.reserve((record.size() + 1) * count);
  for (std::size_t i = 0; i < count; ++i) records += (i ? "," : "") + record;
  return File(records);
}

// Binary mode keeps the bytes as given, which the exact byte counts of the size tests depend on.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  ASSERT_TRUE(out.good()) << file;
}

// What a message may not hold: a byte that would end it (NUL), break it across lines or
// drive a terminal (any other control).
bool HoldsControl(const std::string& text) {
  // The cast matters: Persian text is made of UTF-8 bytes from 0x80 up, which are negative where
  // char is signed and would pass as smaller than 0x20.
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; });
}

// Gives the message of the LevelContent::Error that load throws. If load succeeds, the failure is
// recorded and an empty string returned, so the caller's comparison goes on. Any other exception
// type passes through and fails the test.
std::string RefusalOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const LevelContent::Error& e) {
    return e.what();
  }
  ADD_FAILURE() << "accepted";
  return {};
}

TEST(LevelContentTest, AGoodRecordKeepsItsWordsLettersPictureAndDisplay) {
  auto levels = LevelContent::Parse(File(kGood), "picture.json", LevelTables::PictureRules());
  ASSERT_EQ(levels.size(), 1u);
  // The words are compared as UTF-16, where each of these letters is one unit, so an answer's size
  // is its number of letters.
  EXPECT_EQ(levels[0].answer, (std::vector<std::u16string>{u"کیک", u"تولد"}));
  EXPECT_EQ(levels[0].display, "کیک تولد");
  EXPECT_EQ(levels[0].picture, platform::Picture::Emoji("🎂"));
  EXPECT_EQ(levels[0].keys.size(), 14u);
  EXPECT_TRUE(levels[0].parts.empty());
}

TEST(LevelContentTest, ACombinedRecordKeepsItsPartsInReadingOrder) {
  auto levels = LevelContent::Parse(File(R"({"answer": ["آب", "پرتقال"], "display": "آب پرتقال", "picture": "💧🍊",
                                            "gloss": "g", "keys": "آبپرتقالابپتثج", "parts": ["آب", "پرتقال"]})"),
                                    "combined.json", LevelTables::CombinedRules());
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].parts, (std::vector<std::string>{"آب", "پرتقال"}));
}

TEST(LevelContentTest, AGradeIsKeptForTheAuditAndLeavesThePlayedRecordAsItWas) {
  const std::string graded = R"({"answer": ["کیک", "تولد"], "display": "کیک تولد", "picture": "🎂", "gloss": "a cake",
                                 "keys": "کیکتولدابپتثجچ", "grade": {"score": 3, "why": "the cake hides the party"}})";
  // The two records differ only in "grade", so any other difference after parsing would come from
  // reading the grade.
  auto levels = LevelContent::Parse(File(std::string(kGood) + "," + graded), "combined.json", LevelTables::PictureRules());
  ASSERT_EQ(levels.size(), 2u);
  // A record without a grade reads as 0 with no reason. A written grade must be 1 to 3, so 0 stays
  // free to mean ungraded.
  EXPECT_EQ(levels[0].grade, 0);
  EXPECT_EQ(levels[0].gradeWhy, "");
  EXPECT_EQ(levels[1].grade, 3);
  EXPECT_EQ(levels[1].gradeWhy, "the cake hides the party");
  EXPECT_EQ(levels[1].answer, levels[0].answer);
  EXPECT_EQ(levels[1].display, levels[0].display);
  EXPECT_EQ(levels[1].picture, levels[0].picture);
  EXPECT_EQ(levels[1].keys, levels[0].keys);
}

// A record with one thing wrong. It is a std::string because some records are assembled from
// repeated text.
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
    // The message gives both counts: the index in the file from 0 and the level from 1, so the
    // second record is record 1, level 2.
    EXPECT_NE(what.find("picture.json: record 1 (level 2)"), std::string::npos) << what;
    EXPECT_NE(what.find(f.message), std::string::npos) << what;
  }
}

// Each record is otherwise good, so that no earlier check refuses it for another reason; most of
// them hold 14 keys even where a letter is wrong. The length cases sit one past their limit: 65
// characters of display against 64, 33 of picture against 32, and a file name of 29 letters plus
// ".png", also 33. The suffix function must return letters, digits or underscores, as test names
// allow nothing else.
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
  // Changes a copy of the picture rules, so one row is the only difference between the accepted
  // and the refused parse.
  oneRow.rowCount = 1;
  std::string twoRows = File(R"({"answer": ["ابپتث", "ابپتث"], "display": "x", "picture": "🍎", "gloss": "g",
                                  "keys": "ابپتثابپتثجچحخ"})");
  // The same text passes under the unchanged rules, which shows that the refusal below comes from
  // the row count. The keys hold each answer letter twice, as both words need them.
  EXPECT_EQ(LevelContent::Parse(twoRows, "a.json", LevelTables::PictureRules()).size(), 1u);
  try {
    LevelContent::Parse(twoRows, "a.json", oneRow);
    FAIL() << "accepted";
  } catch (const LevelContent::Error& e) {
    EXPECT_NE(std::string(e.what()).find("more rows than the scene's 1"), std::string::npos) << e.what();
  }
}

TEST(LevelContentTest, AnswersTakeAlefWithMaddaAndYehWithHamzaAndTextsTakeTheirLongestLength) {
  // Both texts sit exactly at their limits. An apple is one character but four UTF-8 bytes and two
  // UTF-16 units, so 32 of them pass only if characters are counted and not bytes or units.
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
  // The second path lies inside the empty folder, so it names a file that does not exist. Both
  // must come out as the loader's own error with the full path.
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
  // The first text stops inside the array. The second is valid JSON with no record in it, which
  // counts as a fault and not as an empty result.
  EXPECT_THROW(LevelContent::Parse("{\"levels\": [", "a.json", LevelTables::PictureRules()), LevelContent::Error);
  EXPECT_THROW(LevelContent::Parse(File(""), "a.json", LevelTables::PictureRules()), LevelContent::Error);
  EXPECT_THROW(LevelContent::Load("/nonexistent/picture.json", LevelTables::PictureRules()), LevelContent::Error);
}

TEST(LevelContentTest, AProverbLongerThanTheSceneKeysIsRefusedAndOneOfTwentyEightIsNot) {
  // These records have no "keys" at all, which the proverb rules accept and where the picture
  // tests supply 14.
  auto proverb = [](const std::string& words) {
    return File(R"({"answer": [)" + words + R"(], "display": "d", "picture": "📖", "gloss": "g"})");
  };
  // 28 letters over four rows: seven words of four letters.
  std::string fits = R"("ابپت","ابپت","ابپت","ابپت","ابپت","ابپت","ابپت")";
  EXPECT_EQ(LevelContent::Parse(proverb(fits), "p.json", LevelTables::ProverbRules()).size(), 1u);
  try {
    // One more word of a single letter makes 29. The limit is on letters over the whole answer,
    // and the message must give that number.
    LevelContent::Parse(proverb(fits + R"(,"ا")"), "p.json", LevelTables::ProverbRules());
    FAIL() << "a 29-letter proverb was accepted";
  } catch (const LevelContent::Error& e) {
    EXPECT_NE(std::string(e.what()).find("29 letters"), std::string::npos) << e.what();
  }
}

// Each table's bound, ten times the levels its scene can reach.
struct Bound {
  const char* name;
  const char* file;
  LevelContent::Rules rules;
  std::size_t records;
};

// Found by the test framework when it prints a parameter; without it the struct would be shown as
// raw bytes.
void PrintTo(const Bound& bound, std::ostream* out) { *out << bound.file; }

class LevelContentBoundTest : public ::testing::TestWithParam<Bound> {};

TEST_P(LevelContentBoundTest, ATableOfItsBoundLoadsAndOneRecordMoreIsRefusedNamingTheFile) {
  const Bound& b = GetParam();
  // Pins the rule to the number written out in the list of cases, so a change to a table's bound
  // has to be made in both places.
  ASSERT_EQ(b.rules.maxRecords, b.records);
  const TempFolder content("bounds");
  const std::filesystem::path file = content / b.file;
  // The same record over and over: repeated levels are no fault, and only their number is tested.
  Write(file, Records(kGood, b.records));
  EXPECT_EQ(LevelContent::Load(file, b.rules).size(), b.records);

  Write(file, Records(kGood, b.records + 1));
  const std::string what = RefusalOf([&] { LevelContent::Load(file, b.rules); });
  // Compared whole. The message names the bound and not the number found, so counting can stop at
  // the first record too many.
  EXPECT_EQ(what,
            file.string() + ": holds more than " + std::to_string(b.records) + " levels, the most this table may hold");
}

TEST_P(LevelContentBoundTest, RecordsAreCountedBeforeAnyIsReadSoTheCountIsTheFault) {
  // Records that are no records at all: a loader that read them before it counted them
  // would name record 0's fault, and would first have held every one in memory.
  const Bound& b = GetParam();
  // The table is one over its bound and each record is a bare 0, so two faults are present and the
  // message shows which check came first.
  const std::string what = RefusalOf([&] { LevelContent::Parse(Records("0", b.records + 1), b.file, b.rules); });
  EXPECT_EQ(what, std::string(b.file) + ": holds more than " + std::to_string(b.records) +
                      " levels, the most this table may hold");
  // Under the bound the same records are read, and the first one's fault is named.
  const std::string under = RefusalOf([&] { LevelContent::Parse(Records("0", b.records), b.file, b.rules); });
  EXPECT_NE(under.find("record 0 (level 1): is not an object"), std::string::npos) << under;
}

TEST_P(LevelContentBoundTest, AFileOverTheByteBoundIsRefusedAndOneOfExactlyTheBoundIsNot) {
  const Bound& b = GetParam();
  const std::uintmax_t most = LevelContent::MaxBytes(b.rules);
  // The byte bound follows from the record bound, so raising maxRecords also raises the file size
  // that is accepted.
  ASSERT_EQ(most, b.records * LevelContent::kBytesPerRecord);
  const TempFolder content("byte-bound");
  const std::filesystem::path file = content / b.file;
  // A good table padded with spaces: nothing but its length is at fault.
  const std::string table = File(kGood);
  // JSON allows spaces after the closing brace, so the padded file still parses, as one record.
  // Its length is the bound to the byte.
  Write(file, table + std::string(static_cast<std::size_t>(most) - table.size(), ' '));
  EXPECT_EQ(LevelContent::Load(file, b.rules).size(), 1u);

  Write(file, table + std::string(static_cast<std::size_t>(most) - table.size() + 1, ' '));
  const std::string what = RefusalOf([&] { LevelContent::Load(file, b.rules); });
  // The message gives both the file's size and the limit, here one byte apart.
  EXPECT_EQ(what, file.string() + ": is " + std::to_string(most + 1) + " bytes, more than the " + std::to_string(most) +
                      " a table of at most " + std::to_string(b.records) + " levels may take");
}

TEST_P(LevelContentBoundTest, AFewRecordsOfMillionsOfTinyValuesAreRefusedAsTheyAreCounted) {
  // Few bytes a value but dozens of bytes each once parsed: the byte bound alone would let
  // a file of one record hold hundreds of megabytes' worth of them.
  const Bound& b = GetParam();
  // The value bound grows with the record bound in the same way as the byte bound does.
  const std::size_t most = b.records * LevelContent::kValuesPerRecord;
  // The top object, "levels", the record and its array are four values; the zeros the rest.
  auto oneRecordOf = [](std::size_t zeros) {
    // Writes "0" and then ",0" for each further value, two bytes apiece, which is what the reserve
    // allows for.
    std::string values;
    values.reserve(zeros * 2);
    for (std::size_t i = 0; i < zeros; ++i) values += i ? ",0" : "0";
    return File(R"({"x": [)" + values + "]}");
  };
  // Four enclosing values and most - 3 zeros make most + 1, one too many. With most - 4 the total
  // is exactly the bound, so the record is read and refused for its missing answer instead.
  const std::string what = RefusalOf([&] { LevelContent::Parse(oneRecordOf(most - 3), b.file, b.rules); });
  EXPECT_EQ(what, std::string(b.file) + ": holds more than " + std::to_string(most) +
                      " values, more than a table of at most " + std::to_string(b.records) + " levels may hold");
  const std::string under = RefusalOf([&] { LevelContent::Parse(oneRecordOf(most - 4), b.file, b.rules); });
  EXPECT_NE(under.find("record 0 (level 1): has no \"answer\""), std::string::npos) << under;
}

// The record counts are written out and not taken from the rules, so that the check at the top of
// the first test compares two separate sources.
INSTANTIATE_TEST_SUITE_P(
    Tables, LevelContentBoundTest,
    ::testing::Values(Bound{"Picture", LevelTables::kPictureFile, LevelTables::PictureRules(), 5130},
                      Bound{"Combined", LevelTables::kCombinedFile, LevelTables::CombinedRules(), 1740},
                      Bound{"Proverb", LevelTables::kProverbFile, LevelTables::ProverbRules(), 650}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelContentTest, AHugeFileIsRefusedFromItsSizeWithoutBeingRead) {
  // Sparse: eight gigabytes on paper and none on disk. Only a loader that looked at the
  // size before reading knows the whole length to name; one that read it all would need
  // the eight gigabytes first.
  const TempFolder content("huge-table");
  const std::filesystem::path file = content / LevelTables::kPictureFile;
  Write(file, File(kGood));
  // The braces make the 8 a wide integer before the shift; 8 << 30 is 8589934592, more than a
  // 32-bit int can hold.
  const std::uintmax_t huge = std::uintmax_t{8} << 30;
  std::filesystem::resize_file(file, huge);
  const std::string what = RefusalOf([&] { LevelContent::Load(file, LevelTables::PictureRules()); });
  // rfind at position 0 checks only the start of the message: the file and its full length. The
  // exact limit is covered by the byte-bound test.
  EXPECT_EQ(what.rfind(file.string() + ": is " + std::to_string(huge) + " bytes, more than the", 0), 0u) << what;
}

TEST(LevelContentTest, APipeInPlaceOfATableIsRefusedWithoutWaitingForAWriter) {
  // Opening a pipe for reading blocks until something opens it to write: a loader that
  // tried would keep the game from its first frame for as long as nothing does.
  const TempFolder content("pipe-table");
  const std::filesystem::path file = content / LevelTables::kPictureFile;
  // Readable and writable by its owner, so the refusal cannot come from missing permission.
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  // Runs on another thread so that this one can give up waiting. Leaving the test early would not
  // help if the loader blocked, because the destructor of a future from std::async waits for its
  // thread too.
  auto refusal = std::async(std::launch::async,
                            [&] { return RefusalOf([&] { LevelContent::Load(file, LevelTables::PictureRules()); }); });
  if (refusal.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
    ADD_FAILURE() << "the loader waits on the pipe";
    // A writer that comes and goes at once gives the waiting loader the pipe's end, so the
    // test ends with its failure instead of hanging.
    const int writer = open(file.c_str(), O_WRONLY | O_NONBLOCK);
    // With O_NONBLOCK, opening a pipe to write fails at once if nobody is reading it, which can
    // happen if the loader has just finished. Then there is no descriptor to close.
    if (writer >= 0) close(writer);
  }
  EXPECT_EQ(refusal.get(), file.string() + ": cannot be read: it is not a regular file");
}

// One answer word in two spellings. Both are raw strings, so a backslash reaches the parser as
// text and the JSON escape is decoded there, not by the compiler.
struct Quote {
  const char* name;
  std::string json;    // the answer word as the file writes it
  std::string quoted;  // as the message must quote it
};

// Prints the case's short name in place of its two strings.
void PrintTo(const Quote& quote, std::ostream* out) { *out << quote.name; }

class LevelContentQuoteTest : public ::testing::TestWithParam<Quote> {};

TEST_P(LevelContentQuoteTest, AnAnswerWordIsQuotedWholeWithItsControlsEscaped) {
  const Quote& q = GetParam();
  const std::string record = R"({"answer": [")" + q.json + R"("], "display": "x", "picture": "🍎", "gloss": "g",
                                 "keys": "سیبابپتثجچحخدذ"})";
  const std::string what =
      RefusalOf([&] { LevelContent::Parse(File(record), "picture.json", LevelTables::PictureRules()); });
  // Expects the whole word, including what follows a NUL or a line break. A word holding a newline
  // and "record 1: fine" would otherwise look like a second message.
  EXPECT_NE(what.find("picture.json: record 0 (level 1): the answer word " + q.quoted +
                      " holds a character that is no Persian letter"),
            std::string::npos)
      << what;
  // HoldsControl sees only single bytes below 0x20 and 0x7F. U+0085 and U+2028 take several bytes
  // in UTF-8, so for those two the exact text above is the real check.
  EXPECT_FALSE(HoldsControl(what)) << what;
}

INSTANTIATE_TEST_SUITE_P(Controls, LevelContentQuoteTest,
                         ::testing::Values(Quote{"Nul", R"(سیب\u0000پنهان)", R"("سیب\u0000پنهان")"},
                                           Quote{"Newline", R"(سیب\nrecord 1: fine)", R"("سیب\nrecord 1: fine")"},
                                           Quote{"CarriageReturnAndTab", R"(سی\rب\t)", R"("سی\rب\t")"},
                                           Quote{"TerminalEscape", R"(\u001b[2Jسیب)", R"("\u001B[2Jسیب")"},
                                           Quote{"Delete", R"(سیب\u007f)", R"("سیب\u007F")"},
                                           Quote{"NextLine", R"(سیب\u0085)", R"("سیب\u0085")"},
                                           Quote{"LineSeparator", R"(سیب\u2028)", R"("سیب\u2028")"},
                                           Quote{"QuoteAndBackslash", R"(س\"ی\\ب)", R"("س\"ی\\ب")"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelContentTest, APictureFileNameWithAControlIsNoPlainNameAndIsQuotedEscaped) {
  // A NUL would cut the name short when the picture is opened: "a\0.png" would open "a".
  const std::string record = R"({"answer": ["سیب"], "display": "سیب", "picture": {"file": "a\u0000.png"}, "gloss": "g",
                                 "keys": "سیبابپتثجچحخدذ"})";
  const std::string what =
      RefusalOf([&] { LevelContent::Parse(File(record), "picture.json", LevelTables::PictureRules()); });
  // The name ends in .png and has no folder in it, so the NUL alone makes it unacceptable. The
  // message must show it as an escape and go on to the end of the name.
  EXPECT_NE(what.find(R"("picture" file "a\u0000.png" must be a plain file name)"), std::string::npos) << what;
}

TEST(LevelContentTest, MessagesNamingAFileOrQuotingBrokenJsonHoldNoControl) {
  const TempFolder content("odd-name");
  // The file name holds a real line break, so the path is a second way for a control to get into
  // the message, beside the broken JSON.
  const std::filesystem::path file = content / "picture\nrecord 0: fine.json";
  // The text breaks off inside a string that holds a raw 0x01 and a newline, which a parser's own
  // error message may quote back.
  Write(file, "{\"levels\": [\"a\x01\nb");
  const std::string what = RefusalOf([&] { LevelContent::Load(file, LevelTables::PictureRules()); });
  // In the raw string the backslash and n are two ordinary characters, the escaped form of the
  // name. Only the start is compared, because the rest is the JSON parser's wording; the next
  // check covers all of it.
  EXPECT_EQ(what.rfind((content / R"(picture\nrecord 0: fine.json: not valid JSON: )").string(), 0), 0u) << what;
  EXPECT_FALSE(HoldsControl(what)) << what;
}

}  // namespace
}  // namespace kalameh::test
