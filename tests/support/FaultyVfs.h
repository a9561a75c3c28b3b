#pragma once
// An SQLite file system for tests that passes everything to the default one, and fails
// or ends the process on demand: a full disk, a read-only file or folder, the k-th write
// or sync failing with an I/O error, or the process killed at the k-th write or sync
// (before that write reaches the file, as a crash would leave it).
//
// Install() makes it the default file system of the process, once; with every fault off
// it changes nothing. Faults may be switched from any thread.

#include <atomic>
#include <filesystem>

namespace kalameh::test {

struct FaultPlan {
  // Writes fail with SQLITE_FULL and the shared-memory index cannot grow.
  std::atomic<bool> diskFull{false};
  // The store opens read-only, as a file without write permission does.
  std::atomic<bool> readOnlyFile{false};
  // The store cannot be opened at all, as a file without read permission.
  std::atomic<bool> unreadable{false};
  // No new file can be made beside the store (its -wal and -shm), nor one deleted.
  std::atomic<bool> readOnlyFolder{false};
  // The k-th write or sync, counted from 1, fails with an I/O error (0: none).
  std::atomic<long> failAt{0};
  // Every write or sync whose number n has n % failEvery == failOffset fails (0: none).
  std::atomic<long> failEvery{0};
  std::atomic<long> failOffset{0};
  // The process ends (_exit(kKilled)) at the k-th write or sync (0: never).
  std::atomic<long> killAt{0};
  // Writes and syncs so far.
  std::atomic<long> writes{0};

  // When set (before any store opens): at the n-th write or sync, before it happens, the
  // store's file and its write-ahead log are copied into "<snapshots>/<n>/", which is
  // what a kill at that write would leave on disk.
  std::filesystem::path snapshotsOf;
  std::filesystem::path snapshots;

  void Reset() {
    diskFull = readOnlyFile = unreadable = readOnlyFolder = false;
    failAt = failEvery = failOffset = killAt = writes = 0;
    snapshotsOf.clear();
    snapshots.clear();
  }
};

class FaultyVfs {
 public:
  static constexpr int kKilled = 86;
  static void Install();
  static FaultPlan& plan();
};

}  // namespace kalameh::test
