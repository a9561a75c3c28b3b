#pragma once
// An in-memory preference store that keeps what every Save() made durable, in order:
// the states a crash could leave behind. Tests of "these writes land together" look at
// every commit, not only at the last one.

#include <optional>
#include <string>
#include <vector>

#include "backends/scripted/HeadlessPrefs.h"

namespace kalameh::test {

class SaveJournalPrefs final : public platform::Prefs {
 public:
  using Commit = std::vector<Entry>;
  using Prefs::GetInt;

  std::int32_t GetInt(const std::string& key, std::int32_t def) const override { return live_.GetInt(key, def); }
  std::string GetString(const std::string& key, const std::string& def) const override {
    return live_.GetString(key, def);
  }
  void SetInt(const std::string& key, std::int32_t value) override { live_.SetInt(key, value); }
  void SetString(const std::string& key, std::string_view value) override { live_.SetString(key, value); }
  bool HasKey(const std::string& key) const override { return live_.HasKey(key); }
  void DeleteKey(const std::string& key) override { live_.DeleteKey(key); }
  void Save() override {
    live_.Save();
    commits.push_back(live_.SavedEntries());
  }
  std::vector<Entry> Entries() const override { return live_.Entries(); }
  std::optional<std::string> ReplacedBecause() const override { return std::nullopt; }

  // The value a commit holds under key, none when it holds none.
  static std::optional<Value> In(const Commit& commit, const std::string& key) {
    for (const Entry& e : commit)
      if (e.key == key) return e.value;
    return std::nullopt;
  }

  std::vector<Commit> commits;

 private:
  platform::HeadlessPrefs live_;
};

}  // namespace kalameh::test
