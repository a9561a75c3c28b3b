#pragma once
// The game's preference store on the desktop: one SQLite database file in the per-user
// data folder (SDL's preference path, or the runner's --data-dir).
//
// Every value lives in memory for reading; a write changes memory at once and is queued
// for the file. Save() writes the queued changes in one transaction and returns when
// they are on disk: a crash or a kill -9 keeps exactly what the last completed Save
// kept, never a part of a Save. The file is in WAL mode with synchronous=FULL, so every
// committed Save is flushed to the disk before Save returns (NORMAL would keep the file
// consistent but could lose the last Saves on a power cut).
//
// A file that cannot be used (not a database, damaged, another program's database) is
// renamed to "<file>.damaged-YYYYMMDD-HHMMSS" beside it, reported as an error in the
// log and by ReplacedBecause(), and a new empty store takes its place. When no file can
// be used at all (the folder is read-only, say) the store keeps working in memory for
// this run and says so in the log.
//
// Saving on exit: the destructor calls Save(), so the app saves the store on every
// normal exit simply by destroying it (or by calling Save() itself before it quits).
// Main thread only; one SqlitePrefs per file at a time.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/Log.h"
#include "platform/services/Prefs.h"

struct sqlite3;

namespace platform {

class SqlitePrefs final : public Prefs {
 public:
  // The store's file in a data folder: "<folder>/prefs.db".
  static std::filesystem::path FileIn(const std::filesystem::path& folder);

  // Opens (or creates, with its folder) the store at file. log must outlive the store.
  SqlitePrefs(std::filesystem::path file, Log& log);
  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  using Prefs::GetInt;
  std::int32_t GetInt(const std::string& key, std::int32_t def) const override;
  std::string GetString(const std::string& key, const std::string& def) const override;
  void SetInt(const std::string& key, std::int32_t value) override;
  void SetString(const std::string& key, std::string_view value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  // Writes every change since the last Save in one durable transaction. A Save that
  // fails (disk full, say) is logged and keeps the changes for the next Save.
  void Save() override;
  std::vector<Entry> Entries() const override;
  std::optional<std::string> ReplacedBecause() const override { return replacedBecause_; }

  // Where the store lives; empty when it could only be kept in memory.
  const std::filesystem::path& file() const { return file_; }

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  using Db = std::unique_ptr<sqlite3, DbCloser>;

  void Open();
  void ReplaceDamaged(const std::string& reason);
  void OpenInMemory(const std::string& reason);
  bool WriteChanges();

  std::filesystem::path file_;
  Log& log_;
  Db db_;
  std::map<std::string, Value> values_;
  // Keys written or deleted since the last Save; none means the key was deleted.
  std::map<std::string, std::optional<Value>> pending_;
  std::optional<std::string> replacedBecause_;
};

}  // namespace platform
