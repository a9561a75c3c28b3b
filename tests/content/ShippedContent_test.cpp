// The shipped level tables: each loads under its scene's rules, writes kaf and yeh in
// their Persian forms, shows no picture twice, holds a level for every index its scene
// can reach, and passes the content audit (Persian dictionary words or allowed ones,
// drawable emoji, display and gloss, no repeats, the combined table's climbing grades),
// and the tables together share no answer and repeat no near level.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>

#include "content/ContentAudit.h"
#include "platform/object/FieldJson.h"
#include "game/levels/LevelContent.h"
#include "game/levels/LevelTables.h"
#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

struct Table {
  const char* file;
  LevelContent::Rules rules;
  std::size_t levels;           // the scene's cap: a record for every reachable index
  ContentAudit::Rules picture;  // emoji in one picture
};

void PrintTo(const Table& table, std::ostream* out) { *out << table.file; }

const std::vector<Table>& Tables() {
  static const std::vector<Table> tables{{LevelTables::kPictureFile, LevelTables::PictureRules(), 513, {1, 1}},
                                         {LevelTables::kCombinedFile, LevelTables::CombinedRules(), 174, {2, 4, 20}},
                                         {LevelTables::kProverbFile, LevelTables::ProverbRules(), 65, {1, 1}}};
  return tables;
}

std::filesystem::path Content(const char* file) { return std::filesystem::path(ContentDir()) / file; }

// The dictionary and the font are read once for all the audits.
const PersianDictionary& Dictionary() {
  static const PersianDictionary dictionary = PersianDictionary::Load();
  return dictionary;
}
const EmojiFont& Font() {
  static const EmojiFont font;
  return font;
}
const AllowList& Allowed() {
  static const AllowList allowed = ContentAudit::LoadAllowList(Content("allow-list.json").string());
  return allowed;
}

std::string Lines(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& f : faults) text += f + "\n";
  return text;
}

class ShippedContentTest : public ::testing::TestWithParam<Table> {};

TEST_P(ShippedContentTest, LoadsUnderItsScenesRulesWithPersianLetterFormsAndNoRepeatedPicture) {
  const Table& table = GetParam();
  std::vector<LevelContent::Level> levels;
  ASSERT_NO_THROW(levels = LevelContent::Load(std::filesystem::path(ContentDir()) / table.file, table.rules));
  EXPECT_GE(levels.size(), 20u);
  std::set<std::string> pictures;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    EXPECT_TRUE(pictures.insert(levels[i].picture.name()).second) << table.file << " repeats the picture of record " << i;
    for (const std::u16string& word : levels[i].answer)
      for (char16_t c : word) EXPECT_TRUE(c != u'\u064A' && c != u'\u0643') << table.file << " record " << i << " uses an Arabic kaf or yeh";
  }
}

TEST_P(ShippedContentTest, HoldsALevelForEveryIndexItsSceneCanReach) {
  const Table& table = GetParam();
  EXPECT_EQ(LevelContent::Load(Content(table.file), table.rules).size(), table.levels) << table.file;
}

TEST_P(ShippedContentTest, PassesTheContentAudit) {
  const Table& table = GetParam();
  ContentAudit audit(Dictionary(), Font(), Allowed());
  std::vector<std::string> faults = audit.audit(table.file, LevelContent::Load(Content(table.file), table.rules), table.picture);
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

INSTANTIATE_TEST_SUITE_P(Tables, ShippedContentTest, ::testing::ValuesIn(Tables()),
                         [](const auto& info) { return std::filesystem::path(info.param.file).stem().string(); });

TEST(AllowListTest, EveryShippedEntryIsNeededByAnAnswerTheDictionaryLacks) {
  ContentAudit audit(Dictionary(), Font(), Allowed());
  for (const Table& table : Tables()) audit.audit(table.file, LevelContent::Load(Content(table.file), table.rules), table.picture);
  EXPECT_TRUE(audit.staleAllowed().empty()) << Lines(audit.staleAllowed());
}

const SetList& Sets() {
  static const SetList sets = ContentAudit::LoadSets(Content("allow-list.json").string());
  return sets;
}

TEST(AllTablesTest, ShareNoAnswerAndRepeatNoNearLevel) {
  std::vector<NamedTable> tables;
  for (const Table& table : Tables()) tables.push_back({table.file, LevelContent::Load(Content(table.file), table.rules)});
  ContentAudit audit(Dictionary(), Font(), Allowed());
  std::vector<std::string> faults = audit.auditTogether(tables, Sets());
  EXPECT_TRUE(faults.empty()) << Lines(faults);
  EXPECT_TRUE(audit.staleSets(Sets()).empty()) << Lines(audit.staleSets(Sets()));
}

// The shipped combined pictures read in their answers' order, and the check sees it: with
// every record's parts reversed, each record whose answer spells two or more of its parts
// is caught.
TEST(CombinedTableTest, ReadsRightToLeftAndWouldBeCaughtReversed) {
  auto levels = LevelContent::Load(Content(LevelTables::kCombinedFile), LevelTables::CombinedRules());
  std::size_t withParts = 0, ordered = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const LevelContent::Level& level = levels[i];
    if (level.parts.empty()) continue;
    ++withParts;
    std::u16string letters;
    for (const std::u16string& word : level.answer) letters += word;
    EXPECT_EQ(ContentAudit::PartFaults(level.parts, letters), std::vector<std::string>{}) << "record " << i;
    std::set<std::string> spelt;
    for (const std::string& part : level.parts)
      if (ContentAudit::PartFaults({part}, letters).empty()) spelt.insert(part);
    if (spelt.size() < 2) continue;
    ++ordered;
    std::vector<std::string> reversed(level.parts.rbegin(), level.parts.rend());
    EXPECT_FALSE(ContentAudit::PartFaults(reversed, letters).empty()) << "record " << i << " reversed";
  }
  // Enough records carry parts that the reversed run proves the check bites.
  EXPECT_GE(withParts, 40u);
  EXPECT_GE(ordered, 35u);
}

// A picture known by a second name of the answer's length must not have keys for it: the
// player who types it fills the grid and is told it is wrong.
struct Rival {
  const char* picture;
  std::u16string name;
};

void ExpectNoKeysFor(const char* file, std::initializer_list<Rival> rivals) {
  auto levels = LevelContent::Load(Content(file), LevelTables::PictureRules());
  for (const Rival& rival : rivals) {
    auto level = std::find_if(levels.begin(), levels.end(), [&](const auto& l) { return l.picture.name() == rival.picture; });
    ASSERT_NE(level, levels.end()) << file << ": " << rival.picture;
    std::u16string letters;
    for (const std::u16string& word : level->answer) letters += word;
    ASSERT_EQ(letters.size(), rival.name.size()) << rival.picture << ": a rival of another length cannot fill the grid";
    std::u16string keys = level->keys;
    bool typable = true;
    for (char16_t c : rival.name) {
      auto at = keys.find(c);
      if (at == std::u16string::npos) {
        typable = false;
        break;
      }
      keys.erase(at, 1);
    }
    EXPECT_FALSE(typable) << file << ": " << rival.picture << ": its keys can type " << platform::ToUtf8(rival.name);
  }
}

TEST(PictureTableTest, KeysCannotTypeAnotherNameOfThePicture) {
  ExpectNoKeysFor(LevelTables::kPictureFile, {Rival{"🌹", u"رز"}, Rival{"👨‍⚕️", u"پزشک"}, Rival{"🪴", u"بوته"}});
}

TEST(CombinedTableTest, KeysCannotTypeAnotherNameOfThePicture) {
  ExpectNoKeysFor(LevelTables::kCombinedFile, {Rival{"❄️💨", u"بوران"}, Rival{"🌊🐚", u"ساحل"}});
}

TEST(ProverbTableTest, ShortProverbsComeFirst) {
  auto levels = LevelContent::Load(Content(LevelTables::kProverbFile), LevelTables::ProverbRules());
  std::size_t previous = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    std::size_t letters = 0;
    for (const std::u16string& word : levels[i].answer) letters += word.size();
    EXPECT_GE(letters, previous) << LevelTables::kProverbFile << ": record " << i << " (level " << i + 1
                                 << ") is shorter than the proverb before it";
    previous = letters;
  }
}

TEST(LevelTablesTest, LoadingTheShippedFolderFillsEachScenesTableWithItsOwnCategory) {
  LevelTables::LoadAll(ContentDir());
  ASSERT_FALSE(LevelTables::Pictures(1).empty());
  EXPECT_FALSE(LevelTables::Pictures(1)[0].Answer.empty());
  EXPECT_TRUE(LevelTables::Pictures(1)[0].Answer2.empty());
  ASSERT_FALSE(LevelTables::Pictures(2).empty());
  EXPECT_FALSE(LevelTables::Pictures(2)[0].Answer2.empty());
  EXPECT_TRUE(LevelTables::Pictures(2)[0].Answer.empty());
  ASSERT_FALSE(LevelTables::Proverbs().empty());
  EXPECT_EQ(LevelTables::Proverbs()[0].AnswerBaranda.size(), 1u);
}

TEST(LevelTablesTest, AFaultInOneFileLeavesEveryTableAsItWas) {
  LevelTables::LoadAll(ContentDir());
  std::size_t before = LevelTables::Pictures(1).size();
  TempFolder folder{"broken-content"};
  const std::filesystem::path& broken = folder.path();
  for (const char* f : {LevelTables::kPictureFile, LevelTables::kCombinedFile})
    std::filesystem::copy_file(std::filesystem::path(ContentDir()) / f, broken / f,
                               std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(broken / LevelTables::kProverbFile);
  EXPECT_THROW(LevelTables::LoadAll(broken), LevelContent::Error);
  EXPECT_EQ(LevelTables::Pictures(1).size(), before);
}

}  // namespace
}  // namespace kalameh::test
