#pragma once
// The preference store of tests and of headless runs without a data folder: in memory,
// for this run only. Save() takes a snapshot of what a crash would keep, so tests can
// tell a saved write from one that waits for the next save.
//
// Implemented:
//   [x] every Prefs call, in memory; Entries() in byte order of the keys
//   [x] Save() as a snapshot of what a crash would keep (SavedEntries())
//   [x] a replaced store or a trouble, reported only when a test marks one
// Not implemented:
//   [ ] any file: nothing outlives the process
//   [ ] trouble of its own: a Save never fails, nothing is logged
// Differs from the other targets:
//   - the desktop and the runner's --data-dir use SqlitePrefs, the browser WebPrefs over
//     it; both keep a file and find their troubles (damage, a full disk) themselves
//   - Save() is done when it returns, with no thread: SqlitePrefs on the desktop writes
//     later, on its worker

#include <map>
#include <optional>
#include <utility>

#include "platform/services/Prefs.h"

namespace platform {

class HeadlessPrefs final : public Prefs {
 public:
  using Prefs::GetInt;
  std::int32_t GetInt(const std::string& key, std::int32_t def) const override;
  std::string GetString(const std::string& key, const std::string& def) const override;
  void SetInt(const std::string& key, std::int32_t value) override;
  void SetString(const std::string& key, std::string_view value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void Save() override;
  std::vector<Entry> Entries() const override;
  std::optional<std::string> ReplacedBecause() const override { return replacedBecause_; }
  PrefsTrouble Trouble() const override { return trouble_.value_or(Prefs::Trouble()); }

  // The entries as of the last Save (none before the first): what a crash would keep.
  std::vector<Entry> SavedEntries() const;
  // Makes the store report that it replaced an unusable one, for tests of that report.
  void MarkReplaced(std::string reason) { replacedBecause_ = std::move(reason); }
  // Makes the store report a trouble, for tests of what the player is told.
  void MarkTrouble(PrefsTrouble trouble) { trouble_ = trouble; }

 private:
  std::map<std::string, Value> live_;
  std::map<std::string, Value> saved_;
  std::optional<std::string> replacedBecause_;
  std::optional<PrefsTrouble> trouble_;
};

}  // namespace platform
