// The program's loading of the level tables: a table it cannot use is told on one line
// naming the file and the fault, however the file is broken, and the program stops.

#include "app/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/services/Settings.h"
#include "game/levels/LevelContent.h"
#include "game/levels/LevelTables.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

// An assets folder of the test's own, in place of the one beside the program.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(content());
    platform::Settings::Freeze({{"KALAMEH_ASSETS_DIR", assets_.string()}});
  }
  void TearDown() override { platform::Settings::Thaw(); }

  std::filesystem::path content() const { return assets_ / "content"; }

  void write(const char* file, const std::string& text) const {
    std::ofstream out(content() / file, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << file;
  }

  // What the program tells when it refuses the tables, and that it refused them.
  std::string refusal() const {
    std::ostringstream err;
    EXPECT_FALSE(Assets::LoadLevelTables(err));
    return err.str();
  }

 private:
  TempFolder assets_{"assets"};
};

TEST_F(AssetsTest, AnOversizedTableIsToldOnOneLineNamingItsFileAndItsSize) {
  const std::filesystem::path file = content() / LevelTables::kPictureFile;
  write(LevelTables::kPictureFile, "{}");
  std::filesystem::resize_file(file, LevelContent::MaxBytes(LevelTables::PictureRules()) * 100);  // sparse
  const std::string told = refusal();
  EXPECT_EQ(told.rfind("kalameh: the level tables cannot be used: " + file.string() + ": is " +
                           std::to_string(LevelContent::MaxBytes(LevelTables::PictureRules()) * 100) + " bytes",
                       0),
            0u)
      << told;
  EXPECT_EQ(told.find('\n'), told.size() - 1) << told;
}

TEST_F(AssetsTest, AnAnswerWithANulAndANewlineIsToldWholeOnOneLine) {
  write(LevelTables::kPictureFile, R"({"levels": [{"answer": ["سیب\u0000\nrecord 2: fine"], "display": "سیب",
                                      "picture": "🍎", "gloss": "g", "keys": "سیبابپتثجچحخدذ"}]})");
  const std::string told = refusal();
  EXPECT_NE(told.find(R"(the answer word "سیب\u0000\nrecord 2: fine" holds a character that is no Persian letter)"),
            std::string::npos)
      << told;
  EXPECT_EQ(told.find('\n'), told.size() - 1) << told;
}

}  // namespace
}  // namespace kalameh::test
