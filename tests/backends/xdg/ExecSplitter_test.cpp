// Reading a desktop entry's Exec line into the argument vector that opens one link.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backends/xdg/ExecSplitter.h"

namespace kalameh::test {
namespace {

using platform::ExecSplitter;
using Args = std::vector<std::string>;

TEST(ExecSplitterTest, SplitsByTheDesktopEntryRulesAndKeepsTheLinkWhole) {
  // The link itself holds spaces, quotes, a "%u" and a backslash, so splitting or expanding it
  // again after insertion would change it and fail the cases.
  const std::string uri = "myket://details?id=a b \"c\" 'd' %u \\x";
  struct Case {
    const char* exec;
    std::optional<Args> args;
  };
  // Without a usable field code the link is added as the last argument; that covers the quoted
  // "%u", which stays literal. "%c" and "%k" become the name and the entry's path, "%i" vanishes
  // and "100%%" becomes "100%". An unclosed quote or a blank line gives no arguments at all.
  const Case cases[] = {
      {"store %u", Args{"store", uri}},
      {"store", Args{"store", uri}},
      {"store --open=%u --new", Args{"store", "--open=" + uri, "--new"}},
      {"store %U", Args{"store", uri}},
      {"\"/opt/my store/run\" %u", Args{"/opt/my store/run", uri}},
      {"store \"a \\\"b\\\" \\$c \\`d\\` \\\\e\" %u", Args{"store", "a \"b\" $c `d` \\e", uri}},
      {"store \"\" %u", Args{"store", "", uri}},
      {"store   --x    %u  ", Args{"store", "--x", uri}},
      {"store %c %k 100%% %i %u", Args{"store", "Store", "/apps/store.desktop", "100%", uri}},
      {"store \"%u\"", Args{"store", "%u", uri}},
      {"store \"unclosed %u", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExecSplitter(uri, "Store", "/apps/store.desktop").Split(c.exec), c.args) << c.exec;
}

}  // namespace
}  // namespace kalameh::test
