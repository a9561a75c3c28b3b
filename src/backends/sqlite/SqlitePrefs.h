#pragma once
// The game's preference store on the desktop: one SQLite database file in the per-user
// data folder (SDL's preference path, or the runner's --data-dir).
//
// Implemented:
//   [x] every Prefs call, read from memory; Save() hands the changes to a writer thread
//       (Writing::InPlace: commits them on the caller's thread), one WAL transaction each
//   [x] a damaged file set aside and replaced; a read-only, full or locked one left as it
//       is, its changes tried again at each Save (never written when it cannot be read)
//   [x] Trouble(), a log line whenever the trouble changes, a last Save on destruction
//       (on a worker, waiting up to 2 s for a lock)
// Not implemented:
//   [ ] seeing what another process writes to the file after start-up
//   [ ] other kinds of value: a real, a blob or a wider integer reads as missing
//   [ ] other layout versions: such a store is set aside like a damaged one
// Differs from the other targets:
//   - the desktop (and the runner's --data-dir) keep "<folder>/prefs.db" on disk, written
//     on the worker, so no frame waits on the disk
//   - the browser runs it in place, inside WebPrefs, on a file in the page's memory: what
//     outlives the page is the page's IndexedDB copy; HeadlessPrefs keeps nothing
//
// Every value lives in memory for reading; a write changes memory at once. Save() hands
// the changes since the last Save to a writer thread that owns the file and returns at
// once, so no frame ever waits on the disk or on a lock. The writer puts each batch in
// one durable transaction (WAL, synchronous=FULL): a crash or a kill -9 keeps exactly
// what some completed Save kept, never a part of one, and loses at most the Saves still
// on their way to the disk.
//
// One run writes a store at a time: the store holds a lock beside its file for as long as
// it lives (see StoreLock). A second copy of the game on the same folder finds the lock
// taken and runs read-only: it shows the values it reads, tells the player that this
// run's progress is not kept, and never writes, even after the first copy has gone (its
// values may be behind the file's by then).
//
// The file is kept whatever happens to it except when it is damaged: not a database,
// failing its integrity check, another program's database or a layout we do not know.
// Such a file is renamed to "<file>.damaged-YYYYMMDD-HHMMSS" beside it, reported in the
// log and by ReplacedBecause(), and a new empty store takes its place. Only the run that
// holds the lock moves a file aside.
//
// Any other trouble leaves the file where it is:
// - A file out of reach at start-up (a full disk, an I/O error, no permission to write,
//   a lock another program holds): the run starts from every value the file still
//   yields and tries to write again at each Save. Opening waits at most a fraction of a
//   second on a lock. When not even reading works, or the read could only see the main
//   file while a log beside it holds more, the run lives on what it read, never writes,
//   so it cannot overwrite the progress it could not see.
// - A read-only file or folder: its values are shown, and nothing is kept.
// - The file or its -wal, -shm or -journal is no regular file (a pipe, a device, a
//   socket): refused at once, never opened; the run is read-only and starts empty.
// - A Save that fails keeps its changes for the next Save, and so does one that finds
//   the file locked by another program (after a short wait); both tell the player that
//   saving fails, until a Save lands.
// - A row holding a value of another kind (a real number, a blob, an integer beyond 32
//   bits) reads as missing, with one warning naming its key; every other value is kept.
// Trouble() tells which of these the player should hear about.
//
// The destructor saves and waits (up to a couple of seconds for a lock) until the writer
// is done, so the app saves the store on every normal exit simply by destroying it.
// Everything but the writer's own work happens on the main thread; one SqlitePrefs per
// file at a time. Where a program has no threads (the browser build), the store writes
// in place instead: Save() commits on the caller's thread before it returns, with the
// same transactions and the same handling of trouble.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "backends/sqlite/SqliteStore.h"
#include "backends/sqlite/StoreLock.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"

namespace platform {

class SqlitePrefs final : public Prefs {
 public:
  // The store's file in a data folder: "<folder>/prefs.db".
  static std::filesystem::path FileIn(const std::filesystem::path& folder);

  enum class Writing { OnAWorker, InPlace };

  // Opens (or creates, with its folder) the store at file. log must outlive the store.
  SqlitePrefs(std::filesystem::path file, Log& log, Writing writing = Writing::OnAWorker);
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
  // Hands every change since the last Save to the writer, to go into one transaction.
  void Save() override;
  std::vector<Entry> Entries() const override;
  std::optional<std::string> ReplacedBecause() const override { return replacedBecause_; }
  // Also writes the log lines of the writer's finished work (the log is main-thread only).
  PrefsTrouble Trouble() const override;

  // Blocks until the writer has tried every Save so far; true when all of them are on
  // disk. For tests and for callers that must know.
  bool WaitUntilSaved();

  // Where the store lives.
  const std::filesystem::path& file() const { return file_; }

 private:
  using Changes = SqliteStore::Changes;

  void Open();
  // Makes the folder, takes the lock and opens the file for writing; throws as
  // SqliteStore does, and Unavailable when the lock cannot be had.
  void OpenFile(int busyTimeoutMs);
  void TakeLock();
  // This run never writes: what it holds may not be what the file holds.
  void NeverWrite();
  void ReportEmptyFile();
  void SetAside(const std::string& reason);
  void RunWithoutTheFile(const SqliteStore::Unavailable& failure);
  void Keep(SqliteStore::Loaded loaded);

  // The writer thread and what it shares with the main thread (under mutex_).
  void WriterLoop();
  // Without a writer: commits what is queued on this thread.
  void CommitInPlace(int busyTimeoutMs);
  bool Commit(const Changes& batch, int busyTimeoutMs);
  void Failed(const SqliteStore::Unavailable& failure);
  void Note(LogLevel level, std::string text);
  void WriteNotedLines() const;

  std::filesystem::path file_;
  Log& log_;
  std::map<std::string, Value> values_;
  // Keys whose rows could not be read: deleting one must still reach the file.
  std::set<std::string> badKeys_;
  // Keys written or deleted since the last Save; none means the key was deleted.
  Changes pending_;
  std::optional<std::string> replacedBecause_;
  // False when this run must never write to the file: it could not read it faithfully,
  // or another copy of the game writes it. Once false, false for the run.
  std::atomic<bool> mayWrite_{true};
  Writing writeMode_;

  StoreLock lock_;     // taken before the file is first opened for writing
  SqliteStore store_;  // the writer's alone once it runs (and so is lock_)
  mutable std::mutex mutex_;
  std::condition_variable wake_, done_;
  Changes queued_;  // handed to the writer, not yet on disk
  bool commitAsked_ = false, writing_ = false, stopping_ = false;
  std::string lastFailure_;  // the writer's; a failure is logged when it differs
  mutable std::vector<std::pair<LogLevel, std::string>> noted_;
  // What writing meets now: None, ReadOnly or SaveFailing.
  std::atomic<PrefsTrouble> writeTrouble_{PrefsTrouble::None};
  std::thread writer_;
};

}  // namespace platform
