/*
 * Puts a thin layer between SQLite and its default file system. Install registers the layer as the
 * default; from then on Open wraps each real file in a FaultyFile whose method table leads back
 * here. Most calls go straight to the inner file, while opens, deletes, writes, syncs and
 * shared-memory maps first consult the one process-wide plan.
 */
#include "support/FaultyVfs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>

namespace kalameh::test {

namespace {

sqlite3_vfs* real = nullptr;

// SQLite allocates the raw bytes and sees only an sqlite3_file, so base has to stay the first
// member for the casts to hold. The string is built and destroyed by hand, in Open and Close.
struct FaultyFile {
  sqlite3_file base;
  sqlite3_file* inner;  // the real file, in the bytes that follow
  std::string path;
};

sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<FaultyFile*>(file)->inner; }

bool Exists(const std::string& path) { return !path.empty() && access(path.c_str(), F_OK) == 0; }

// Copies the store's files as they stand. Reading them through descriptors of our own
// drops SQLite's POSIX locks on them, which only matters to other processes; a test
// that takes snapshots runs the store alone.
void Snapshot(const FaultPlan& plan, long n) {
  const std::filesystem::path into = plan.snapshots / std::to_string(n);
  std::error_code ignored;
  std::filesystem::create_directories(into, ignored);
  // The -shm file is left out, since SQLite can rebuild that index from the write-ahead log.
  for (const char* suffix : {"", "-wal"}) {
    const std::filesystem::path from = plan.snapshotsOf.string() + suffix;
    if (std::filesystem::exists(from, ignored))
      std::filesystem::copy_file(from, into / (plan.snapshotsOf.filename().string() + suffix), ignored);
  }
}

// Counts a write or sync; the code it must fail with, or SQLITE_OK.
int CountWrite(int failure) {
  FaultPlan& plan = FaultyVfs::plan();
  // The atomic increment gives each call its own number, even with several threads. The snapshot
  // comes before the kill and the failures, so a faulted write still leaves its snapshot.
  const long n = ++plan.writes;
  if (!plan.snapshots.empty()) Snapshot(plan, n);
  if (plan.killAt != 0 && n == plan.killAt) _exit(FaultyVfs::kKilled);
  if (plan.failAt != 0 && n == plan.failAt) return failure;
  // With failEvery 3 and failOffset 1, calls 1, 4 and 7 fail. An offset equal to or above
  // failEvery matches nothing.
  if (plan.failEvery != 0 && n % plan.failEvery == plan.failOffset) return failure;
  return SQLITE_OK;
}

int Close(sqlite3_file* file) {
  auto* faulty = reinterpret_cast<FaultyFile*>(file);
  int code = faulty->inner->pMethods ? faulty->inner->pMethods->xClose(faulty->inner) : SQLITE_OK;
  // SQLite frees the memory without running destructors, so the string has to be ended here.
  faulty->path.~basic_string();
  return code;
}
int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) { return Inner(f)->pMethods->xRead(Inner(f), out, n, at); }
int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
  // Comes before the count, so writes refused by a full disk do not advance the numbers that
  // failAt and killAt go by.
  if (FaultyVfs::plan().diskFull) return SQLITE_FULL;
  if (int code = CountWrite(SQLITE_IOERR_WRITE)) return code;
  return Inner(f)->pMethods->xWrite(Inner(f), in, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Inner(f)->pMethods->xTruncate(Inner(f), size); }
int Sync(sqlite3_file* f, int flags) {
  if (int code = CountWrite(SQLITE_IOERR_FSYNC)) return code;
  return Inner(f)->pMethods->xSync(Inner(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Inner(f)->pMethods->xFileSize(Inner(f), size); }
int Lock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xLock(Inner(f), level); }
int Unlock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xUnlock(Inner(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Inner(f)->pMethods->xFileControl(Inner(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  const FaultPlan& plan = FaultyVfs::plan();
  auto* faulty = reinterpret_cast<FaultyFile*>(f);
  // The first map is what creates a missing -shm file, so that is refused; one that already exists
  // can still be mapped.
  if (plan.readOnlyFolder && !Exists(faulty->path + "-shm")) return SQLITE_CANTOPEN;
  // Only growth fails; regions already there stay usable.
  if (plan.diskFull && extend) return SQLITE_IOERR_SHMSIZE;
  return Inner(f)->pMethods->xShmMap(Inner(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return Inner(f)->pMethods->xFetch(Inner(f), at, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Inner(f)->pMethods->xUnfetch(Inner(f), at, p); }

// Version 3 tells SQLite that the shared-memory and fetch entries are present, so the inner file
// must offer them too. The order is fixed by sqlite3_io_methods.
const sqlite3_io_methods kMethods = {3,        Close,      Read,          Write,    Truncate, Sync,
                                     FileSize, Lock,       Unlock,        CheckReservedLock,  FileControl,
                                     SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier,
                                     ShmUnmap, Fetch,      Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* faulty = reinterpret_cast<FaultyFile*>(file);
  // SQLite calls xClose even after a failed open if pMethods is set. Keeping it null until the end
  // stops Close from destroying a path that was never built.
  faulty->base.pMethods = nullptr;
  faulty->inner = reinterpret_cast<sqlite3_file*>(faulty + 1);
  const FaultPlan& plan = FaultyVfs::plan();
  const std::string path = name ? name : "";
  if (plan.unreadable && (flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
  // An unnamed temporary file has an empty path, which counts as not existing, so it is refused as
  // well.
  if (plan.readOnlyFolder && (flags & SQLITE_OPEN_CREATE) && !Exists(path)) return SQLITE_CANTOPEN;
  if (plan.readOnlyFile && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE)) {
    if (!Exists(path)) return SQLITE_CANTOPEN;
    // The real open gets the reduced flags and reports them through outFlags, which is how SQLite
    // learns that the store is read-only.
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  int code = real->xOpen(real, name, faulty->inner, flags, outFlags);
  if (code != SQLITE_OK) {
    // Since base.pMethods is still null, SQLite will not close the inner file, so it is done here.
    if (faulty->inner->pMethods) faulty->inner->pMethods->xClose(faulty->inner);
    return code;
  }
  new (&faulty->path) std::string(path);
  faulty->base.pMethods = &kMethods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  if (FaultyVfs::plan().readOnlyFolder) return SQLITE_IOERR_DELETE;
  return real->xDelete(real, name, syncDir);
}

// SQLite keeps a pointer to the registered file system, so this has to live as long as the
// process.
sqlite3_vfs faulty;

}  // namespace

FaultPlan& FaultyVfs::plan() {
  static FaultPlan plan;
  return plan;
}

void FaultyVfs::Install() {
  static std::once_flag once;
  std::call_once(once, [] {
    real = sqlite3_vfs_find(nullptr);
    // Starts as a full copy, so each entry not replaced below stays the default's own.
    faulty = *real;
    faulty.zName = "kalameh-faulty";
    // Room for the wrapper and, right behind it, the real file that Open places there.
    faulty.szOsFile = static_cast<int>(sizeof(FaultyFile)) + real->szOsFile;
    faulty.pNext = nullptr;
    faulty.xOpen = Open;
    faulty.xDelete = Delete;
    // The 1 makes it the default, so stores opened without naming a file system go through it.
    // Those opened earlier do not.
    sqlite3_vfs_register(&faulty, 1);
  });
}

}  // namespace kalameh::test
