/*
 * Checks the messages PageComparison::Differences gives for a committed page, its first argument,
 * against the page as now generated, its second. The messages are compared word for word and in
 * order, so rewording one breaks these cases.
 */
#include "PageComparison.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalameh::tools {
namespace {

using Differences = std::vector<std::string>;

const char* kPage =
    "# Names\n"
    "| `banner` | the standard banner | [a/banner.h](../a/banner.h) |\n"
    "| `btns` | a letter key | [a/btns.h](../a/btns.h) |\n";

TEST(PageComparison, TheSamePageHasNoDifferences) {
  EXPECT_EQ(PageComparison::Differences(kPage, kPage), Differences{});
}

TEST(PageComparison, NamesARowThatIsMissingChangedOrNotRegistered) {
  const char* committed =
      "# Names\n"
      "| `btns` | a key | [a/btns.h](../a/btns.h) |\n"
      "| `gone` | an old type | [a/gone.h](../a/gone.h) |\n";
  // The missing and the changed row come first, in the generated page's order, and the row that
  // only the committed page has comes last.
  EXPECT_EQ(PageComparison::Differences(committed, kPage),
            (Differences{"lacks `banner`: | `banner` | the standard banner | [a/banner.h](../a/banner.h) |",
                         "has `btns` as\n    | `btns` | a key | [a/btns.h](../a/btns.h) |\n  where it now reads\n"
                         "    | `btns` | a letter key | [a/btns.h](../a/btns.h) |",
                         "lists `gone`, which is not registered"}));
}

TEST(PageComparison, NamesTheTextAroundTheTableAndTheRowsOrder) {
  const std::string page = kPage;
  // Replaces just the first line: the substring starts after its newline, so the rows stay equal
  // and only the heading differs.
  EXPECT_EQ(PageComparison::Differences("# Old names\n" + page.substr(page.find('\n') + 1), page),
            Differences{"has the text \"# Old names\" where it now reads \"# Names\""});
  // Without the final newline the committed page lacks the empty last line, shown as "(nothing)"
  // against "".
  EXPECT_EQ(PageComparison::Differences(page.substr(0, page.size() - 1), page),
            Differences{"has the text \"(nothing)\" where it now reads \"\""});
  const std::string banner = "| `banner` | the standard banner | [a/banner.h](../a/banner.h) |\n";
  const std::string swapped = "# Names\n| `btns` | a letter key | [a/btns.h](../a/btns.h) |\n" + banner;
  // Each row has an identical partner on the other page, so no row is named and the order is the
  // single difference.
  EXPECT_EQ(PageComparison::Differences(swapped, page),
            Differences{"has its rows in another order than the generator's (by name, ignoring case), or one twice"});
}

}  // namespace
}  // namespace kalameh::tools
