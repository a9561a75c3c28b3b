/*
 * Checks the wrapper that puts a page's storage around an inner preference store. Reads and writes
 * pass through to the inner store, and Save commits there first and then calls the copy function.
 * Trouble asks the page's function and falls back on the store's own state when the page reports
 * none.
 */
#include "backends/web/WebPrefs.h"

#include <gtest/gtest.h>

#include <memory>

#include "backends/scripted/HeadlessPrefs.h"

namespace platform {
namespace {

TEST(WebPrefs, EverySaveIsCopiedOutAfterTheStoreHasCommittedIt) {
  auto owned = std::make_unique<HeadlessPrefs>();
  // Moving the pointer into WebPrefs leaves the object where it is, so this reference stays valid
  // as long as prefs lives.
  HeadlessPrefs& inner = *owned;
  std::vector<std::size_t> committedAtCopy;
  WebPrefs prefs(std::move(owned), [&] { committedAtCopy.push_back(inner.SavedEntries().size()); },
                 [] { return PrefsTrouble::None; });
  prefs.SetInt("myEmtiyaz", 25);
  EXPECT_TRUE(committedAtCopy.empty()) << "a write alone is no commit";
  prefs.Save();
  prefs.SetString("DailyReward_LastClaimDate", "2026-12-25");
  prefs.Save();
  // The sizes are read during the copy: copying before the commit would give 0 and 1 instead.
  EXPECT_EQ(committedAtCopy, (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(prefs.GetInt("myEmtiyaz"), 25);
  EXPECT_EQ(prefs.GetString("DailyReward_LastClaimDate", ""), "2026-12-25");
}

TEST(WebPrefs, ThePagesTroubleOutranksTheStoresOwn) {
  struct Case {
    PrefsTrouble page, store, told;
  };
  const Case cases[] = {
      {PrefsTrouble::None, PrefsTrouble::None, PrefsTrouble::None},
      {PrefsTrouble::None, PrefsTrouble::Replaced, PrefsTrouble::Replaced},
      {PrefsTrouble::ReadOnly, PrefsTrouble::None, PrefsTrouble::ReadOnly},
      {PrefsTrouble::ReadOnly, PrefsTrouble::Replaced, PrefsTrouble::ReadOnly},
      {PrefsTrouble::SaveFailing, PrefsTrouble::None, PrefsTrouble::SaveFailing},
      {PrefsTrouble::OpenElsewhere, PrefsTrouble::None, PrefsTrouble::OpenElsewhere},
      {PrefsTrouble::OpenElsewhere, PrefsTrouble::Replaced, PrefsTrouble::OpenElsewhere},
  };
  for (const Case& c : cases) {
    auto inner = std::make_unique<HeadlessPrefs>();
    // Has to happen before the store is moved into the wrapper.
    if (c.store != PrefsTrouble::None) inner->MarkTrouble(c.store);
    WebPrefs prefs(std::move(inner), {}, [&] { return c.page; });
    EXPECT_EQ(prefs.Trouble(), c.told) << static_cast<int>(c.page) << " over " << static_cast<int>(c.store);
    EXPECT_FALSE(prefs.ReplacedBecause()) << "the page's trouble never reads as a damaged store";
  }
}

}  // namespace
}  // namespace platform
