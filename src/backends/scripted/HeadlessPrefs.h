#pragma once
// The preference store of tests and of headless runs without a data folder: in memory,
// for this run only. Save() takes a snapshot of what a crash would keep, so tests can
// tell a saved write from one that waits for the next save.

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
