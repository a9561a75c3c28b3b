#include "backends/sqlite/SqlitePrefs.h"

#include <ctime>
#include <system_error>
#include <utility>

namespace platform {

namespace {

using Unavailable = SqliteStore::Unavailable;

// Opening happens before the first frame: it waits out only a short lock, then reads
// what it can and leaves the rest to the writer. The writer never waits long, so a lock
// only delays a save to the next one; at exit the last save may wait a little longer.
constexpr int kOpenBusyTimeoutMs = 200;
constexpr int kWriterBusyTimeoutMs = 100;
constexpr int kExitBusyTimeoutMs = 2000;

std::string TimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// "<file>.damaged-<stamp>", with "-2", "-3"... when that name is taken.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  std::string base = file.string() + ".damaged-" + TimeStamp();
  std::filesystem::path candidate = base;
  std::error_code ignored;
  for (int n = 2; std::filesystem::exists(candidate, ignored); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Moves the file and its write-ahead log along with it: a stale log left behind would
// be replayed into the new store.
std::error_code MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) return error;
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path companion = file.string() + suffix;
    std::error_code ignored;
    if (std::filesystem::exists(companion, ignored))
      std::filesystem::rename(companion, aside.string() + suffix, ignored);
  }
  return {};
}

PrefsTrouble TroubleOf(const Unavailable& failure) {
  return failure.why == Unavailable::Why::ReadOnly ? PrefsTrouble::ReadOnly : PrefsTrouble::SaveFailing;
}

}  // namespace

std::filesystem::path SqlitePrefs::FileIn(const std::filesystem::path& folder) { return folder / "prefs.db"; }

SqlitePrefs::SqlitePrefs(std::filesystem::path file, Log& log, Writing writing)
    : file_(std::move(file)), log_(log), writeMode_(writing), lock_(file_), store_(file_) {
  Open();
  if (mayWrite_ && writeMode_ == Writing::OnAWorker) writer_ = std::thread(&SqlitePrefs::WriterLoop, this);
}

SqlitePrefs::~SqlitePrefs() {
  Save();
  if (writer_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
  }
  WriteNotedLines();
  if (mayWrite_ && !queued_.empty())
    log_.error("prefs: " + std::to_string(queued_.size()) + " changes of this run could not be written to " +
               file_.string());
}

void SqlitePrefs::Open() {
  // Checked before anything opens them: opening a pipe to read would wait for a writer.
  if (auto odd = SqliteStore::FileOfAnotherKind(file_)) {
    log_.error("prefs: " + file_.string() + " is refused (" + *odd +
               "); this run keeps its values in memory only and leaves the files as they are");
    NeverWrite();
    return;
  }
  ReportEmptyFile();
  try {
    OpenFile(kOpenBusyTimeoutMs);
    Keep(store_.Load());
  } catch (const SqliteStore::Damaged& damage) {
    store_.Close();
    SetAside(damage.what());
  } catch (const Unavailable& failure) {
    store_.Close();
    RunWithoutTheFile(failure);
  }
}

void SqlitePrefs::OpenFile(int busyTimeoutMs) {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path().empty() ? "." : file_.parent_path(), error);
  if (error) throw Unavailable(Unavailable::Why::ReadOnly, "its folder cannot be made: " + error.message());
  TakeLock();
  store_.OpenForWriting(busyTimeoutMs);
}

void SqlitePrefs::TakeLock() {
  switch (lock_.Take()) {
    case StoreLock::State::Held: return;
    case StoreLock::State::TakenElsewhere:
      // The other copy writes from now on: whatever this run holds may soon be behind
      // the file, so it must never be written, not even once the other copy is gone.
      mayWrite_ = false;
      throw Unavailable(Unavailable::Why::ReadOnly, "another copy of the game has it open");
    case StoreLock::State::Refused: throw Unavailable(Unavailable::Why::ReadOnly, lock_.problem());
    case StoreLock::State::Failed: break;
  }
  throw Unavailable(Unavailable::Why::Other, lock_.problem());
}

void SqlitePrefs::NeverWrite() {
  mayWrite_ = false;
  writeTrouble_ = PrefsTrouble::ReadOnly;
}

// An empty file is what a crash while the store was first made leaves: a new store.
void SqlitePrefs::ReportEmptyFile() {
  std::error_code error;
  if (std::filesystem::is_regular_file(file_, error) && std::filesystem::file_size(file_, error) == 0 && !error)
    log_.info("prefs: " + file_.string() + " is empty; it becomes a new store");
}

void SqlitePrefs::Keep(SqliteStore::Loaded loaded) {
  values_ = std::move(loaded.values);
  for (std::string& key : loaded.badKeys) {
    log_.warning("prefs: the value under \"" + key + "\" in " + file_.string() +
                 " is neither a 32-bit integer nor text; it reads as the key's default");
    badKeys_.insert(std::move(key));
  }
}

void SqlitePrefs::SetAside(const std::string& reason) {
  std::filesystem::path aside = AsideName(file_);
  if (std::error_code error = MoveAside(file_, aside)) {
    // A damaged file we cannot move is left alone: this run writes nowhere.
    log_.error("prefs: " + file_.string() + " could not be used (" + reason + ") nor moved aside (" +
               error.message() + "); this run keeps its values in memory only");
    NeverWrite();
    return;
  }
  replacedBecause_ = reason;
  log_.error("prefs: " + file_.string() + " could not be used (" + reason + "); moved it to " + aside.string() +
             " and started an empty store");
  values_.clear();
  try {
    OpenFile(kOpenBusyTimeoutMs);
  } catch (const SqliteStore::Damaged& damage) {
    store_.Close();
    RunWithoutTheFile(Unavailable(Unavailable::Why::Other, damage.what()));
  } catch (const Unavailable& failure) {
    store_.Close();
    RunWithoutTheFile(failure);
  }
}

void SqlitePrefs::RunWithoutTheFile(const Unavailable& failure) {
  writeTrouble_ = TroubleOf(failure);
  lastFailure_ = failure.what();  // the writer's retries report only a new reason
  const std::string where = "prefs: " + file_.string();
  std::error_code ignored;
  if (!std::filesystem::exists(file_, ignored)) {
    log_.error(where + " cannot be made (" + failure.what() + "); this run keeps its values in memory" +
               (mayWrite_ ? " and tries again at each save" : " only"));
    return;
  }
  try {
    SqliteStore::Loaded loaded = SqliteStore::ReadWithoutWriting(file_);
    const bool faithful = loaded.faithful;
    Keep(std::move(loaded));
    if (!mayWrite_) {
      log_.error(where + " cannot be written (" + failure.what() +
                 "); this run starts from the values it holds and keeps nothing");
    } else if (!faithful) {
      NeverWrite();
      log_.error(where + " cannot be written (" + failure.what() +
                 ") and could be read only without its log; this run starts from what the file holds and "
                 "never writes to it");
    } else {
      log_.error(where + " cannot be written (" + failure.what() +
                 "); this run starts from the values it holds and tries to write again at each save");
    }
  } catch (const SqliteStore::Damaged& damage) {
    // Only the run that holds the lock may move a file aside; any other leaves it be.
    if (mayWrite_ && lock_.held()) {
      SetAside(damage.what());
      return;
    }
    log_.error(where + " cannot be written (" + failure.what() + ") and reads as damaged (" + damage.what() +
               "); this run keeps its values in memory only and leaves the file as it is");
    NeverWrite();
  } catch (const Unavailable& unreadable) {
    log_.error(where + " can be neither written (" + failure.what() + ") nor read (" + unreadable.what() +
               "); this run keeps its values in memory only and leaves the file as it is");
    NeverWrite();
  }
}

std::int32_t SqlitePrefs::GetInt(const std::string& key, std::int32_t def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* value = std::get_if<std::int32_t>(&it->second);
  return value ? *value : def;
}

std::string SqlitePrefs::GetString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* value = std::get_if<std::string>(&it->second);
  return value ? *value : def;
}

void SqlitePrefs::SetInt(const std::string& key, std::int32_t value) {
  values_[key] = value;
  pending_[key] = Value(value);
  badKeys_.erase(key);
}

void SqlitePrefs::SetString(const std::string& key, std::string_view value) {
  values_[key] = std::string(value);
  pending_[key] = Value(std::string(value));
  badKeys_.erase(key);
}

bool SqlitePrefs::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void SqlitePrefs::DeleteKey(const std::string& key) {
  const bool inFile = badKeys_.erase(key) != 0;
  if (values_.erase(key) != 0 || inFile) pending_[key] = std::nullopt;
}

void SqlitePrefs::Save() {
  WriteNotedLines();
  {
    std::lock_guard lock(mutex_);
    // Changes an earlier save could not write are tried again even when none are new.
    if (pending_.empty() && queued_.empty()) return;
    for (auto& [key, value] : pending_) queued_[key] = std::move(value);
    commitAsked_ = true;
  }
  pending_.clear();
  if (writeMode_ == Writing::InPlace) {
    if (mayWrite_) CommitInPlace(kWriterBusyTimeoutMs);
    std::lock_guard lock(mutex_);
    commitAsked_ = false;
    return;
  }
  wake_.notify_one();
}

void SqlitePrefs::CommitInPlace(int busyTimeoutMs) {
  Changes batch;
  {
    std::lock_guard lock(mutex_);
    batch = std::exchange(queued_, {});
  }
  if (!batch.empty() && !Commit(batch, busyTimeoutMs)) {
    // Kept for the next save, as the writer keeps a batch it could not write.
    std::lock_guard lock(mutex_);
    for (auto& [key, value] : batch) queued_.try_emplace(key, std::move(value));
  }
  WriteNotedLines();
}

bool SqlitePrefs::WaitUntilSaved() {
  bool saved;
  {
    std::unique_lock lock(mutex_);
    if (writer_.joinable()) done_.wait(lock, [this] { return !commitAsked_ && !writing_; });
    saved = queued_.empty();
  }
  WriteNotedLines();
  return saved;
}

void SqlitePrefs::WriterLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return commitAsked_ || stopping_; });
    const bool last = stopping_;
    commitAsked_ = false;
    Changes batch = std::exchange(queued_, {});
    if (!batch.empty()) {
      writing_ = true;
      lock.unlock();
      const bool written = Commit(batch, last ? kExitBusyTimeoutMs : kWriterBusyTimeoutMs);
      lock.lock();
      writing_ = false;
      // A batch that could not be written goes under the changes saved since.
      if (!written)
        for (auto& [key, value] : batch) queued_.try_emplace(key, std::move(value));
    }
    done_.notify_all();
    if (last) return;
  }
}

bool SqlitePrefs::Commit(const Changes& batch, int busyTimeoutMs) {
  if (!mayWrite_) return false;
  try {
    if (!store_.isOpen()) OpenFile(busyTimeoutMs);
    store_.Write(batch, busyTimeoutMs);
  } catch (const SqliteStore::Damaged& damage) {
    store_.Close();
    Failed(Unavailable(Unavailable::Why::Other, damage.what()));
    return false;
  } catch (const Unavailable& failure) {
    Failed(failure);
    return false;
  }
  if (!lastFailure_.empty()) Note(LogLevel::Info, "prefs: saving " + file_.string() + " works again");
  lastFailure_.clear();
  writeTrouble_ = PrefsTrouble::None;
  return true;
}

// Logs a failure when it differs from the last one, so a full disk is one line, not one
// a save.
void SqlitePrefs::Failed(const Unavailable& failure) {
  const bool busy = failure.why == Unavailable::Why::Busy;
  // A lock that outlasts the writer's wait keeps this save off the disk as surely as a
  // full disk does: the player hears the same.
  writeTrouble_ = mayWrite_ ? TroubleOf(failure) : PrefsTrouble::ReadOnly;
  if (failure.what() == lastFailure_) return;
  lastFailure_ = failure.what();
  if (busy)
    Note(LogLevel::Warning, "prefs: " + file_.string() + " is locked by another program (" + lastFailure_ +
                                "); the changes wait for the next save");
  else
    Note(LogLevel::Error,
         "prefs: saving " + file_.string() + " failed (" + lastFailure_ + "); the changes wait for the next save");
}

void SqlitePrefs::Note(LogLevel level, std::string text) {
  std::lock_guard lock(mutex_);
  noted_.emplace_back(level, std::move(text));
}

void SqlitePrefs::WriteNotedLines() const {
  std::vector<std::pair<LogLevel, std::string>> lines;
  {
    std::lock_guard lock(mutex_);
    lines.swap(noted_);
  }
  for (const auto& [level, text] : lines) log_.write(level, text);
}

PrefsTrouble SqlitePrefs::Trouble() const {
  WriteNotedLines();
  if (PrefsTrouble now = writeTrouble_; now != PrefsTrouble::None) return now;
  return replacedBecause_ ? PrefsTrouble::Replaced : PrefsTrouble::None;
}

std::vector<Prefs::Entry> SqlitePrefs::Entries() const {
  std::vector<Entry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back({key, value});
  return out;
}

}  // namespace platform
