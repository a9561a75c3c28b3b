// The shipped level tables: each loads under its scene's rules, writes kaf and yeh in
// their Persian forms, and shows no picture twice.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/object/FieldJson.h"
#include "scenes/LevelContent.h"
#include "scenes/LevelTables.h"
#include "support/RunProcess.h"

namespace kalameh::test {
namespace {

struct Table {
  const char* file;
  LevelContent::Rules rules;
};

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

INSTANTIATE_TEST_SUITE_P(Tables, ShippedContentTest,
                         ::testing::Values(Table{LevelTables::kPictureFile, LevelTables::PictureRules()},
                                           Table{LevelTables::kCombinedFile, LevelTables::PictureRules()},
                                           Table{LevelTables::kProverbFile, LevelTables::ProverbRules()}));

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
  auto broken = std::filesystem::temp_directory_path() / "kalameh-broken-content";
  std::filesystem::create_directories(broken);
  for (const char* f : {LevelTables::kPictureFile, LevelTables::kCombinedFile})
    std::filesystem::copy_file(std::filesystem::path(ContentDir()) / f, broken / f,
                               std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(broken / LevelTables::kProverbFile);
  EXPECT_THROW(LevelTables::LoadAll(broken), LevelContent::Error);
  EXPECT_EQ(LevelTables::Pictures(1).size(), before);
  std::filesystem::remove_all(broken);
}

}  // namespace
}  // namespace kalameh::test
