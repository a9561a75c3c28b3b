/*
 * Serves preference reads from an in-memory map and keeps an SQLite file behind it. Opening checks
 * the file and loads every row into the map; the setters and DeleteKey change the map and queue
 * the change in pending_, and Save writes that queue in one transaction. The helpers turn SQLite
 * result codes into exceptions, and the constructor picks its way on by the exception's type: a
 * busy file is left in place and the run goes on in memory, while another failure moves the file
 * aside and starts an empty store. A null db_ means memory only.
 */
#include "platform/desktop/SqlitePrefs.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// Marks a database as one of our preference stores, so another program's database that
// happens to sit under our name is moved aside instead of being written into.
constexpr int kStoreMark = 0x50726673;  // "Prfs"
// IsNewStore refuses every other number, so raising this alone makes the constructor move existing
// stores aside and begin empty.
constexpr int kSchemaVersion = 1;
// How long a locked-out call waits before it reports busy: a Save against a locked file can hold
// its caller for about two seconds.
constexpr int kBusyTimeoutMs = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Failures are thrown as std::runtime_error carrying the reason; a busy file (another
// run holds it) throws the std::system_error subtype instead, because that file is fine
// and must not be moved aside.
bool IsBusy(int code) {
  // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
  // 0xff is 5, SQLITE_BUSY. Without the mask such a code would count as damage and the file would
  // be moved aside.
  int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

[[noreturn]] void Fail(sqlite3* db, int code, const std::string& doing) {
  // The message is copied here because it belongs to the connection, which may be closed while the
  // exception unwinds.
  std::string what = doing + ": " + sqlite3_errmsg(db);
  if (IsBusy(code)) throw std::system_error(std::make_error_code(std::errc::device_or_resource_busy), what);
  throw std::runtime_error(what);
}

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  // Owned before the code is checked, so no path leaks it; after a failed prepare raw is null and
  // the deleter is not run.
  Statement statement(raw, &sqlite3_finalize);
  if (code != SQLITE_OK) Fail(db, code, std::string("preparing \"") + sql + "\"");
  return statement;
}

// Runs a statement that needs no parameters to its end.
void Execute(sqlite3* db, const char* sql) {
  Statement statement = Prepare(db, sql);
  int code;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
  }
  if (code != SQLITE_DONE) Fail(db, code, std::string("running \"") + sql + "\"");
}

// The first column of the first row of a statement that needs no parameters.
std::string QueryText(sqlite3* db, const char* sql) {
  Statement statement = Prepare(db, sql);
  int code = sqlite3_step(statement.get());
  // No row gives an empty string, where QueryInt treats the same case as a failure.
  if (code == SQLITE_DONE) return {};
  if (code != SQLITE_ROW) Fail(db, code, std::string("running \"") + sql + "\"");
  // The text is fetched before its length, so the byte count is that of the UTF-8 form; an SQL
  // NULL becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), 0))) : std::string();
}

std::int64_t QueryInt(sqlite3* db, const char* sql) {
  Statement statement = Prepare(db, sql);
  int code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) Fail(db, code, std::string("running \"") + sql + "\"");
  return sqlite3_column_int64(statement.get(), 0);
}

void BindText(sqlite3* db, sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive this call.
  int code = sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (code != SQLITE_OK) Fail(db, code, "binding a value");
}

void BindValue(sqlite3* db, sqlite3_stmt* statement, int index, const Prefs::Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    int code = sqlite3_bind_int(statement, index, *number);
    if (code != SQLITE_OK) Fail(db, code, "binding a value");
  } else {
    BindText(db, statement, index, std::get<std::string>(value));
  }
}

void StepToEnd(sqlite3* db, sqlite3_stmt* statement, const char* doing) {
  int code = sqlite3_step(statement);
  // These statements return no rows, so anything but SQLITE_DONE is a failure. The reset then lets
  // WriteChanges use the same statement for its next key, and clearing the bindings keeps the old
  // key and value out of it.
  if (code != SQLITE_DONE) Fail(db, code, doing);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// Reads column 1 of LoadValues' query; key serves only the error message.
Prefs::Value ColumnValue(sqlite3_stmt* statement, const std::string& key) {
  switch (sqlite3_column_type(statement, 1)) {
    case SQLITE_INTEGER: {
      std::int64_t number = sqlite3_column_int64(statement, 1);
      // SQLite integers have 64 bits: 2147483647 is accepted, while 2147483648 falls through to
      // the throw instead of being cut to a negative number.
      if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(number);
      break;
    }
    case SQLITE_TEXT: return ColumnText(statement, 1);
    default: break;
  }
  throw std::runtime_error("the value under \"" + key + "\" is neither a 32-bit integer nor text");
}

// The full check, not quick_check: a store whose rows are out of key order passes the
// quick one, takes our writes where no lookup finds them, and is found damaged only later.
void CheckIntegrity(sqlite3* db) {
  // A sound database answers with the single row "ok"; otherwise the first problem found becomes
  // the reason in the log.
  std::string verdict = QueryText(db, "PRAGMA integrity_check");
  if (verdict != "ok") throw std::runtime_error("the database is damaged: " + verdict);
}

void CreateSchema(sqlite3* db) {
  // The table, the mark and the version are committed together. A run killed in between leaves a
  // file that still reads as new, not a table without its mark, which IsNewStore would refuse.
  Execute(db, "BEGIN IMMEDIATE");
  Execute(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
  // Pragmas take no bound parameters; these numbers are our own constants.
  Execute(db, ("PRAGMA application_id = " + std::to_string(kStoreMark)).c_str());
  Execute(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
  Execute(db, "COMMIT");
}

// True for a new, empty file; refuses a database that is not ours, before anything is
// written to it, so a file moved aside is exactly the file that was found.
bool IsNewStore(sqlite3* db) {
  std::int64_t mark = QueryInt(db, "PRAGMA application_id");
  std::int64_t version = QueryInt(db, "PRAGMA user_version");
  std::int64_t objects = QueryInt(db, "SELECT count(*) FROM sqlite_master");
  // A fresh file gives 0 for all three. A database with tables but no mark fails here on its
  // object count and is refused by the next test.
  if (mark == 0 && version == 0 && objects == 0) return true;
  if (mark != kStoreMark) throw std::runtime_error("the database is not a preference store");
  if (version != kSchemaVersion)
    throw std::runtime_error("the store has layout version " + std::to_string(version) + ", not " +
                             std::to_string(kSchemaVersion));
  return false;
}

void UseWalWithFullSync(sqlite3* db) {
  if (QueryText(db, "PRAGMA journal_mode = WAL") != "wal")
    throw std::runtime_error("the database cannot use write-ahead logging");
  // Unlike the WAL mode, this setting is not stored in the file and must be made on each
  // connection.
  Execute(db, "PRAGMA synchronous = FULL");
}

// One unreadable value refuses the whole store: the exception leaves through Open, and the partly
// filled map is dropped.
std::map<std::string, Prefs::Value> LoadValues(sqlite3* db) {
  Statement statement = Prepare(db, "SELECT key, value FROM prefs");
  std::map<std::string, Prefs::Value> values;
  int code;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    std::string key = ColumnText(statement.get(), 0);
    values.emplace(key, ColumnValue(statement.get(), key));
  }
  if (code != SQLITE_DONE) Fail(db, code, "reading the store");
  return values;
}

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
  // If existence cannot be determined, exists returns false and the loop ends; the rename then
  // reports the real trouble.
  for (int n = 2; std::filesystem::exists(candidate, ignored); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Moves the file and its write-ahead log along with it: a stale log left behind would
// be replayed into the new store.
std::error_code MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
  std::error_code error;
  // The database goes first: if it cannot be moved, its companions stay beside it and the caller
  // falls back to memory.
  std::filesystem::rename(file, aside, error);
  if (error) return error;
  // SQLite finds these files by appending the suffix to the database's full name, so the moved
  // ones take the aside name plus the same suffix and still belong to it.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path companion = file.string() + suffix;
    std::error_code ignored;
    if (std::filesystem::exists(companion, ignored))
      std::filesystem::rename(companion, aside.string() + suffix, ignored);
  }
  return {};
}

}  // namespace

void SqlitePrefs::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

std::filesystem::path SqlitePrefs::FileIn(const std::filesystem::path& folder) { return folder / "prefs.db"; }

SqlitePrefs::SqlitePrefs(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
  std::error_code error;
  // A bare file name has an empty parent, which stands for the current folder.
  std::filesystem::create_directories(file_.parent_path().empty() ? "." : file_.parent_path(), error);
  if (error) {
    OpenInMemory("its folder cannot be made: " + error.message());
    return;
  }
  // std::system_error derives from std::runtime_error, so the busy handler must come first; in the
  // other order a file held by another run would be moved away.
  try {
    Open();
  } catch (const std::system_error& busy) {
    OpenInMemory(std::string("another run holds it: ") + busy.what());
  } catch (const std::runtime_error& failure) {
    ReplaceDamaged(failure.what());
  }
}

// The members are still alive in the destructor's body, so the last Save has its connection.
SqlitePrefs::~SqlitePrefs() { Save(); }

void SqlitePrefs::Open() {
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a connection even when opening fails, and it must be closed; Fail
  // also reads its message from it.
  Db db(raw);
  if (code != SQLITE_OK) Fail(raw, code, "opening");
  sqlite3_extended_result_codes(raw, 1);
  // Set before the first query, since even the integrity check can meet a lock.
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  CheckIntegrity(raw);
  const bool isNew = IsNewStore(raw);
  UseWalWithFullSync(raw);
  if (isNew) CreateSchema(raw);
  values_ = LoadValues(raw);
  // Taken over last: a throw above closes the local connection and leaves db_ null, so the file is
  // closed before ReplaceDamaged moves it.
  db_ = std::move(db);
}

void SqlitePrefs::ReplaceDamaged(const std::string& reason) {
  std::filesystem::path aside = AsideName(file_);
  if (std::error_code error = MoveAside(file_, aside))
    return OpenInMemory(reason + "; moving it aside failed: " + error.message());
  replacedBecause_ = reason;
  log_.error("prefs: " + file_.string() + " could not be used (" + reason + "); moved it to " + aside.string() +
             " and started an empty store");
  values_.clear();
  // This handler also catches the busy subtype: the new file is not moved aside a second time, and
  // the run continues in memory.
  try {
    Open();
  } catch (const std::runtime_error& failure) {
    OpenInMemory(std::string("a new store cannot be made either: ") + failure.what());
  }
}

void SqlitePrefs::OpenInMemory(const std::string& reason) {
  // Logged before file_ is cleared below, as the message names the file.
  log_.error("prefs: " + file_.string() + " cannot be used (" + reason + "); this run keeps its values in memory only");
  replacedBecause_ = reason;
  values_.clear();
  db_.reset();
  file_.clear();
}

std::int32_t SqlitePrefs::GetInt(const std::string& key, std::int32_t def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // A value of the other type counts as absent: after SetString("n", "5"), GetInt("n", 1) returns
  // 1.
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
  // One entry per key, the latest winning: setting a key to 1 and then 2 before a Save writes only
  // the 2.
  pending_[key] = Value(value);
}

void SqlitePrefs::SetString(const std::string& key, std::string_view value) {
  values_[key] = std::string(value);
  pending_[key] = Value(std::string(value));
}

bool SqlitePrefs::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void SqlitePrefs::DeleteKey(const std::string& key) {
  // An unknown key queues nothing. A key set and deleted between two Saves has its queued value
  // replaced by a delete, which may match no row and does no harm.
  if (values_.erase(key) != 0) pending_[key] = std::nullopt;
}

void SqlitePrefs::Save() {
  if (pending_.empty()) return;
  if (!db_) return pending_.clear();  // in memory only: there is nowhere to write
  if (WriteChanges()) pending_.clear();
}

bool SqlitePrefs::WriteChanges() {
  sqlite3* db = db_.get();
  try {
    // Takes the write lock at once, so a competing writer shows up here and not halfway through
    // the queue.
    Execute(db, "BEGIN IMMEDIATE");
    Statement upsert = Prepare(db, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                   "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    Statement erase = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
    for (const auto& [key, value] : pending_) {
      sqlite3_stmt* statement = value ? upsert.get() : erase.get();
      BindText(db, statement, 1, key);
      if (value) BindValue(db, statement, 2, *value);
      StepToEnd(db, statement, "writing a value");
    }
    Execute(db, "COMMIT");
    return true;
  } catch (const std::runtime_error& failure) {
    // Autocommit is off only while a transaction is open. BEGIN may have failed, or SQLite may
    // have rolled back by itself (a full disk can cause that), and then there is nothing to undo.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    log_.error("prefs: saving " + file_.string() + " failed (" + failure.what() + "); the changes wait for the next save");
    return false;
  }
}

std::vector<Prefs::Entry> SqlitePrefs::Entries() const {
  std::vector<Entry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back({key, value});
  return out;
}

}  // namespace platform
