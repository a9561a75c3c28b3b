#pragma once
// One connection to a preference store file: a table "prefs" (key TEXT PRIMARY KEY,
// value an integer or text) in a database marked with our application id and layout
// version, kept in WAL mode with synchronous=FULL. Every commit is copied into the main
// file at once (a passive checkpoint), so the log holds nothing the file lacks but the
// commit in flight (or, while a reader holds an older view, the commits since it began):
// damage to the log costs no save that was already copied.
//
// The file is always named to SQLite as a path, never as a URI of the caller's making,
// and only regular files are opened: a pipe, a device or a socket under the store's name
// (or its -wal, -shm or -journal) is refused before SQLite could block on it.
//
// Failures come in two kinds, and the difference decides whether a player keeps their
// progress: Damaged means the file itself is unusable (not a database, failing its
// integrity check, another program's database, a layout we do not know); Unavailable
// means the file is fine but out of reach for now (a full disk, an I/O error, no
// permission to write, a lock held by another process). Only a damaged file may ever be
// moved aside.
//
// Not thread-safe: one thread at a time uses a store.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/Prefs.h"

struct sqlite3;

namespace platform {

class SqliteStore {
 public:
  using Values = std::map<std::string, Prefs::Value>;
  // What one save changes: a value to write, or none to delete the key.
  using Changes = std::map<std::string, std::optional<Prefs::Value>>;

  struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  struct Unavailable : std::runtime_error {
    enum class Why { Busy, ReadOnly, Other };
    Unavailable(Why reason, const std::string& what) : std::runtime_error(what), why(reason) {}
    Why why;
  };

  // What a load found: the values, and the keys whose rows hold a value of another kind
  // (a real number, a blob, an integer beyond 32 bits), which are left out.
  struct Loaded {
    Values values;
    std::vector<std::string> badKeys;
    // False when the read could not see the write-ahead log (or a rollback journal), so
    // later commits may be missing from values: such a read must never be written back.
    bool faithful = true;
  };

  explicit SqliteStore(std::filesystem::path file);
  ~SqliteStore();
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  const std::filesystem::path& file() const { return file_; }
  bool isOpen() const { return db_ != nullptr; }

  // Opens the file for reading and writing (making it, with its table, when it is new),
  // after checking that it is a whole store of ours. Throws Damaged or Unavailable; a
  // file that can only be read throws Unavailable(ReadOnly).
  void OpenForWriting(int busyTimeoutMs);
  // Every row of the open store.
  Loaded Load();
  // Writes the changes in one transaction, durable when this returns. Throws
  // Unavailable; the store is then closed unless the failure was a lock.
  void Write(const Changes& changes, int busyTimeoutMs);
  void Close();

  // Reads the file without ever writing to it: through a read-only connection or, when
  // even that cannot be made (a read-only folder with no shared-memory file, a lock held
  // in exclusive mode), the main file as it stands, which is faithful only when no log or
  // journal beside it holds anything. Throws Damaged or Unavailable.
  static Loaded ReadWithoutWriting(const std::filesystem::path& file);

  // Which of the store's files (the file, its -wal, -shm or -journal) exists as something
  // other than a regular file, said for the log ("prefs.db-wal is a named pipe"); none
  // when every one that exists is a regular file. Never opens any of them.
  static std::optional<std::string> FileOfAnotherKind(const std::filesystem::path& file);

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  using Db = std::unique_ptr<sqlite3, DbCloser>;

  std::filesystem::path file_;
  Db db_;
};

}  // namespace platform
