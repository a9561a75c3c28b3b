/*
 * Builds NamesPage over the real checkout and checks its rows, text and complaints. The expected
 * rows quote the opening comments of real headers, so rewording one of those means changing it
 * here too.
 */
#include "NamesPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalameh::tools {
namespace {

TEST(NamesPage, ARowGivesTheHeadersMeaningAndPath) {
  const NamesPage page({"gamemaneger3", "Text"}, KALAMEH_SOURCE_DIR);
  EXPECT_EQ(page.complaints(), std::vector<std::string>{});
  // Both rows are sought as one string, so they must also be adjacent and in this order.
  EXPECT_NE(page.text().find("| `gamemaneger3` | the play controller of the proverb scene \"game3\", one per scene | "
                             "[src/game/proverb/gamemaneger3.h](../src/game/proverb/gamemaneger3.h) |\n"
                             "| `Text` | a plain text label, laid out left to right | "
                             "[src/platform/ui/Text.h](../src/platform/ui/Text.h) |\n"),
            std::string::npos)
      << page.text();
}

TEST(NamesPage, ANameWithoutAHeaderIsAComplaintAndShownSo) {
  const NamesPage page({"NoSuchComponent", "btns"}, KALAMEH_SOURCE_DIR);
  EXPECT_EQ(page.complaints(),
            std::vector<std::string>{"`NoSuchComponent` has no header NoSuchComponent.h under src/"});
  ASSERT_EQ(page.rows().size(), 2u);
  // In plain byte order 'N' would come before 'b'; lowered, "btns" sorts first.
  EXPECT_EQ(page.rows()[1].name, "NoSuchComponent");  // ordered ignoring case
  EXPECT_NE(page.text().find("| `NoSuchComponent` | **unknown: no header found** | **none** |\n"), std::string::npos);
}

}  // namespace
}  // namespace kalameh::tools
