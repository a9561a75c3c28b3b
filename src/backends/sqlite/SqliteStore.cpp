#include "backends/sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// Marks a database as one of our preference stores, so another program's database that
// happens to sit under our name is moved aside instead of being written into.
constexpr int kStoreMark = 0x50726673;  // "Prfs"
constexpr int kSchemaVersion = 1;
// Reading without writing may still meet a writer in the middle of a commit; a lock held
// longer than this is read around (the main file as it stands) rather than waited out,
// so the first frame never waits long.
constexpr int kReadBusyTimeoutMs = 200;

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Sorts SQLite's result codes into a damaged file and a file out of reach for now.
[[noreturn]] void Fail(sqlite3* db, int code, const std::string& doing) {
  const std::string what = doing + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  using Why = SqliteStore::Unavailable::Why;
  switch (code & 0xff) {
    // Our statements are fixed and valid, so a plain error means the file's own schema
    // is unusable ("unsupported file format", "malformed database schema").
    case SQLITE_ERROR:
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: throw SqliteStore::Damaged(what);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw SqliteStore::Unavailable(Why::Busy, what);
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN: throw SqliteStore::Unavailable(Why::ReadOnly, what);
    default: throw SqliteStore::Unavailable(Why::Other, what);
  }
}

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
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

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// The first column of the first row of a statement that needs no parameters.
std::string QueryText(sqlite3* db, const char* sql) {
  Statement statement = Prepare(db, sql);
  int code = sqlite3_step(statement.get());
  if (code == SQLITE_DONE) return {};
  if (code != SQLITE_ROW) Fail(db, code, std::string("running \"") + sql + "\"");
  return ColumnText(statement.get(), 0);
}

std::int64_t QueryInt(sqlite3* db, const char* sql) {
  Statement statement = Prepare(db, sql);
  int code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) Fail(db, code, std::string("running \"") + sql + "\"");
  return sqlite3_column_int64(statement.get(), 0);
}

void BindText(sqlite3* db, sqlite3_stmt* statement, int index, std::string_view text) {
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
  if (code != SQLITE_DONE) Fail(db, code, doing);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

// A row's value, or none when it holds a kind the store never writes.
std::optional<Prefs::Value> ColumnValue(sqlite3_stmt* statement) {
  switch (sqlite3_column_type(statement, 1)) {
    case SQLITE_INTEGER: {
      std::int64_t number = sqlite3_column_int64(statement, 1);
      if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(number);
      return std::nullopt;
    }
    case SQLITE_TEXT: return ColumnText(statement, 1);
    default: return std::nullopt;
  }
}

// The full check, not quick_check: a store whose rows are out of key order passes the
// quick one, takes our writes where no lookup finds them, and is found damaged only later.
void CheckIntegrity(sqlite3* db) {
  std::string verdict = QueryText(db, "PRAGMA integrity_check");
  if (verdict != "ok") throw SqliteStore::Damaged("the database is damaged: " + verdict);
}

void CreateSchema(sqlite3* db) {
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
  if (mark == 0 && version == 0 && objects == 0) return true;
  if (mark != kStoreMark) throw SqliteStore::Damaged("the database is not a preference store");
  if (version != kSchemaVersion)
    throw SqliteStore::Damaged("the store has layout version " + std::to_string(version) + ", not " +
                               std::to_string(kSchemaVersion));
  return false;
}

void UseWalWithFullSync(sqlite3* db) {
  if (QueryText(db, "PRAGMA journal_mode = WAL") != "wal")
    throw SqliteStore::Unavailable(SqliteStore::Unavailable::Why::Other, "the database cannot use write-ahead logging");
  Execute(db, "PRAGMA synchronous = FULL");
}

SqliteStore::Loaded LoadRows(sqlite3* db) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &raw, nullptr);
  Statement statement(raw, &sqlite3_finalize);
  // A store of ours without its table is no whole store.
  if ((code & 0xff) == SQLITE_ERROR) throw SqliteStore::Damaged(std::string("reading the store: ") + sqlite3_errmsg(db));
  if (code != SQLITE_OK) Fail(db, code, "reading the store");
  SqliteStore::Loaded loaded;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    std::string key = ColumnText(statement.get(), 0);
    if (auto value = ColumnValue(statement.get())) loaded.values.emplace(std::move(key), std::move(*value));
    else loaded.badKeys.push_back(std::move(key));
  }
  if (code != SQLITE_DONE) Fail(db, code, "reading the store");
  return loaded;
}

// A file URI for path with the given query; every byte but the unreserved ones and "/"
// is percent-encoded, so no file name can add a parameter of its own.
std::string FileUri(const std::filesystem::path& path, const char* query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(path, error);
  if (error) full = path;
  std::string uri = "file:";
  for (char byte : full.string()) {
    const auto c = static_cast<unsigned char>(byte);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) uri += static_cast<char>(c);
    else uri += {'%', kHex[c >> 4], kHex[c & 15]};
  }
  return uri + "?" + query;
}

// True when a log or journal beside the file holds something a read of the main file
// alone would miss (or cannot be looked at, which may hide the same).
bool HasPendingLog(const std::filesystem::path& file) {
  for (const char* suffix : {"-wal", "-journal"}) {
    std::error_code error;
    const std::filesystem::path companion = file.string() + suffix;
    if (!std::filesystem::exists(companion, error)) {
      if (error) return true;
      continue;
    }
    if (std::filesystem::file_size(companion, error) != 0 || error) return true;
  }
  return false;
}

const char* KindName(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory: return "a folder";
    case std::filesystem::file_type::fifo: return "a named pipe";
    case std::filesystem::file_type::socket: return "a socket";
    case std::filesystem::file_type::character: return "a character device";
    case std::filesystem::file_type::block: return "a block device";
    default: return "no regular file";
  }
}

}  // namespace

void SqliteStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteStore::SqliteStore(std::filesystem::path file) : file_(std::move(file)) {}

SqliteStore::~SqliteStore() = default;

void SqliteStore::OpenForWriting(int busyTimeoutMs) {
  if (auto odd = FileOfAnotherKind(file_)) throw Unavailable(Unavailable::Why::ReadOnly, *odd);
  sqlite3* raw = nullptr;
  // Named by an encoded URI: this SQLite reads any name that starts with "file:" as one.
  int code = sqlite3_open_v2(FileUri(file_, "mode=rwc").c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  Db db(raw);
  if (code != SQLITE_OK) Fail(raw, code, "opening");
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, busyTimeoutMs);
  CheckIntegrity(raw);
  const bool isNew = IsNewStore(raw);
  if (sqlite3_db_readonly(raw, "main") == 1) throw Unavailable(Unavailable::Why::ReadOnly, "the file is read-only");
  UseWalWithFullSync(raw);
  if (isNew) CreateSchema(raw);
  db_ = std::move(db);
}

SqliteStore::Loaded SqliteStore::Load() { return LoadRows(db_.get()); }

void SqliteStore::Write(const Changes& changes, int busyTimeoutMs) {
  sqlite3* db = db_.get();
  sqlite3_busy_timeout(db, busyTimeoutMs);
  try {
    Execute(db, "BEGIN IMMEDIATE");
    Statement upsert = Prepare(db, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                   "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    Statement erase = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
    for (const auto& [key, value] : changes) {
      sqlite3_stmt* statement = value ? upsert.get() : erase.get();
      BindText(db, statement, 1, key);
      if (value) BindValue(db, statement, 2, *value);
      StepToEnd(db, statement, "writing a value");
    }
    Execute(db, "COMMIT");
    // The commit is durable in the log; copying it into the main file now leaves the log
    // nothing a damaged log could take with it. A checkpoint that cannot finish (a reader
    // in the way, say) is no failed save: the next commit's checkpoint takes it along.
    sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  } catch (const Damaged& damage) {
    // Found damaged in the middle of a run: keep the file as it is and stop writing to it.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    Close();
    throw Unavailable(Unavailable::Why::Other, damage.what());
  } catch (const Unavailable& failure) {
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // After an I/O error a fresh connection, checked again, is the safe way back.
    if (failure.why != Unavailable::Why::Busy) Close();
    throw;
  }
}

void SqliteStore::Close() { db_.reset(); }

SqliteStore::Loaded SqliteStore::ReadWithoutWriting(const std::filesystem::path& file) {
  if (auto odd = FileOfAnotherKind(file)) throw Unavailable(Unavailable::Why::ReadOnly, *odd);
  std::optional<Unavailable> last;
  for (const char* query : {"mode=ro", "immutable=1"}) {
    // immutable=1 reads the main file and nothing beside it: faithful only when nothing
    // waits beside it, before and after the read.
    const bool mainFileOnly = std::string_view(query) == "immutable=1";
    const bool pendingBefore = mainFileOnly && HasPendingLog(file);
    try {
      sqlite3* raw = nullptr;
      int code = sqlite3_open_v2(FileUri(file, query).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      Db db(raw);
      if (code != SQLITE_OK) Fail(raw, code, "opening to read");
      sqlite3_extended_result_codes(raw, 1);
      sqlite3_busy_timeout(raw, kReadBusyTimeoutMs);
      CheckIntegrity(raw);
      Loaded loaded = IsNewStore(raw) ? Loaded{} : LoadRows(raw);
      loaded.faithful = !pendingBefore && !(mainFileOnly && HasPendingLog(file));
      return loaded;
    } catch (const Unavailable& failure) {
      last = failure;
    }
  }
  throw *last;
}

std::optional<std::string> SqliteStore::FileOfAnotherKind(const std::filesystem::path& file) {
  std::vector<std::filesystem::path> files = {file};
  for (const char* suffix : kCompanions) files.emplace_back(file.string() + suffix);
  for (const auto& one : files) {
    std::error_code error;
    // Follows a link, as opening would: a link to a regular file is a regular file.
    const std::filesystem::file_status status = std::filesystem::status(one, error);
    if (status.type() == std::filesystem::file_type::not_found) continue;
    if (error) return one.filename().string() + " cannot be looked at: " + error.message();
    if (status.type() != std::filesystem::file_type::regular)
      return one.filename().string() + " is " + KindName(status.type());
  }
  return std::nullopt;
}

}  // namespace platform
