// The script parser: every command's shape, and malformed lines named by number.

#include <gtest/gtest.h>

#include "app/headless/ScriptParser.h"

namespace kalameh::headless {

TEST(ScriptParser, ReadsEveryCommandShapeAndSkipsBlankAndCommentLines) {
  ParseResult r = ParseScript(
      "# a comment\n"
      "\n"
      "load game\n"
      "frames 3\n"
      "wait 1.5\n"
      "tap Canvas/Grid/Cell (3)\n"
      "type سلام\n"
      "call DailyRewardManager.SetTestDay 3\n"
      "call gamemaneger.GetHelp\n"
      "pref myEmtiyaz int 50\n"
      "pref name string two words\n"
      "unpref level\n"
      "clock \"2026-12-22 10:00:00\"\n"
      "intents fail\n"
      "http 200 Tue, 22 Dec 2026 20:29:00 GMT\n"
      "http hang\n"
      "ad request empty\n"
      "ad show reward\n"
      "dump\n"
      "screenshot out.png\n"
      "back\n");
  // Both checks are fatal because the lines below index `commands` directly; with fewer entries
  // they would read past its end.
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.commands.size(), 19u);
  const auto& c = r.commands;
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[0].scene, "game");
  EXPECT_EQ(c[1].frames, 3);
  EXPECT_EQ(c[2].seconds, 1.5);
  EXPECT_EQ(c[3].path, "Canvas/Grid/Cell (3)");
  EXPECT_EQ(c[4].letters, "سلام");
  EXPECT_EQ(c[5].type, "DailyRewardManager");
  EXPECT_EQ(c[5].operation, "SetTestDay");
  EXPECT_EQ(c[5].argument, 3);
  // A call without a number leaves the argument absent, which stays distinct from an argument of
  // 0.
  EXPECT_FALSE(c[6].argument.has_value());
  EXPECT_EQ(c[7].kind, CommandKind::PrefInt);
  EXPECT_EQ(c[7].intValue, 50);
  EXPECT_EQ(c[7].key, "myEmtiyaz");
  EXPECT_EQ(c[8].stringValue, "two words");
  EXPECT_EQ(c[9].key, "level");
  // The quotes around the clock text are taken off, and the space inside them is kept.
  EXPECT_EQ(c[10].clock, "2026-12-22 10:00:00");
  EXPECT_EQ(c[11].outcome, "fail");
  EXPECT_EQ(c[12].status, 200);
  EXPECT_EQ(c[12].date, "Tue, 22 Dec 2026 20:29:00 GMT");
  EXPECT_EQ(c[13].outcome, "hang");
  EXPECT_EQ(c[14].outcome, "empty");
  EXPECT_EQ(c[15].outcome, "reward");
  EXPECT_EQ(c[17].file, "out.png");
  EXPECT_EQ(c[18].kind, CommandKind::Back);
  EXPECT_EQ(c[18].line, 21);
}

// Each case puts its bad line third, between valid commands. The `load` before it parses well, so
// an empty list shows that one bad line discards the commands already read.
TEST(ScriptParser, RejectsAMalformedLineNamingItsNumberAndKeepsNoCommands) {
  struct Case {
    const char* line;
    const char* why;
  };
  const Case cases[] = {
      {"jump 3", "unknown command"},
      {"frames", "missing"},
      {"frames three", "not a whole number"},
      {"frames -1", "at least 0"},
      {"wait soon", "seconds"},
      {"wait 86400.5", "at most 86400"},
      {"wait 1e9", "at most 86400"},
      {"frames 5184001", "at most 5184000"},
      {"call gamemaneger", "TYPE.OPERATION"},
      {"call gamemaneger.GetHelp x", "not a whole number"},
      {"pref level float 1", "int or string"},
      {"pref level int", "missing"},
      {"clock 2026-12-22", "YYYY-MM-DD"},
      {"http 42", "100 to 599"},
      {"ad show later", "unknown choice"},
      {"intents maybe", "unknown choice"},
      {"back twice", "unexpected"},
      {"dump now", "unexpected"},
  };
  for (const Case& c : cases) {
    ParseResult r = ParseScript(std::string("load start\n\n") + c.line + "\ndump\n");
    EXPECT_FALSE(r.ok()) << c.line;
    // `rfind` with position 0 can match only at the start, so this tests that the error begins
    // with the line number.
    EXPECT_EQ(r.error.rfind("line 3: ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.why), std::string::npos) << c.line << " -> " << r.error;
    EXPECT_TRUE(r.commands.empty());
  }
}

// Both limits are inclusive: 86400 seconds at 60 frames a second is 5184000 frames. The table of
// malformed lines holds the values just above, 86400.5 and 5184001.
TEST(ScriptParser, AWaitOfADayAndItsFramesAreTheLongestTaken) {
  ParseResult r = ParseScript("wait 86400\nframes 5184000\n");
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.commands[0].seconds, 86400);
  EXPECT_EQ(r.commands[1].frames, 5184000);
}

}  // namespace kalameh::headless
