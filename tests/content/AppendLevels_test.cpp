// The authors' tool that appends levels derives each answer's words from the display as the
// content format spells compounds: split at spaces, a half-spaced compound one word of the
// grid, unless the line names the grid's words itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

const std::string kTool = (std::filesystem::path(ContentDir()) / ".." / "tools" / "content" / "append_levels.py").string();

struct Appended {
  ProcessResult run;
  nlohmann::json levels;
};

Appended Append(const std::string& lines) {
  TempFolder folder{"append-levels"};
  const auto table = folder / "table.json", input = folder / "lines.txt";
  std::ofstream(table) << R"({"levels": [{"answer": ["سیب"], "display": "سیب", "picture": "🍎", "gloss": "an apple"}]})";
  std::ofstream(input) << lines;
  Appended result{RunWithScript("python3", {kTool, table.string(), input.string()}, ""), {}};
  std::ifstream in(table);
  result.levels = nlohmann::json::parse(in)["levels"];
  return result;
}

TEST(AppendLevelsTest, AHalfSpacedCompoundIsOneWordOfTheGridAndAPhraseIsTwo) {
  Appended a = Append("☕🏠|قهوه\u200Cخانه|a coffee house\n🎂|كيك تولد|a birthday cake\n");
  ASSERT_EQ(a.run.exitCode, 0) << a.run.err;
  ASSERT_EQ(a.levels.size(), 3u);
  EXPECT_EQ(a.levels[1]["answer"], (nlohmann::json{"قهوهخانه"}));
  EXPECT_EQ(a.levels[1]["display"], "قهوه\u200Cخانه");
  EXPECT_EQ(a.levels[2]["answer"], (nlohmann::json{"کیک", "تولد"}));  // Persian kaf and yeh
  EXPECT_EQ(a.levels[2]["display"], "کیک تولد");
}

TEST(AppendLevelsTest, ALineMayNameTheGridsWordsWhenTheyAreTheDisplaysLetters) {
  Appended a = Append("🍓|توت\u200Cفرنگی|a strawberry|توت فرنگی\n");
  ASSERT_EQ(a.run.exitCode, 0) << a.run.err;
  EXPECT_EQ(a.levels[1]["answer"], (nlohmann::json{"توت", "فرنگی"}));
  EXPECT_EQ(a.levels[1]["display"], "توت\u200Cفرنگی");
}

TEST(AppendLevelsTest, WordsOtherThanTheDisplaysLettersOrARepeatAreRefusedAndNothingIsWritten) {
  for (const char* lines : {"🍓|توت\u200Cفرنگی|a strawberry|توت فرنگ\n", "🍏|سیب|a green apple\n",
                            "🍓|توت\u200Cفرنگی|a strawberry|توت\u200Cفرنگی\n"}) {
    Appended a = Append(std::string("🍐|گلابی|a pear\n") + lines);
    EXPECT_NE(a.run.exitCode, 0) << lines;
    EXPECT_NE(a.run.err.find("lines.txt:2:"), std::string::npos) << a.run.err;
    EXPECT_EQ(a.levels.size(), 1u) << lines;
  }
}

}  // namespace
}  // namespace kalameh::test
