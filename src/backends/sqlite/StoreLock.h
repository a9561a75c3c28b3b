#pragma once
// The one-writer lock of a preference store: an advisory lock (flock) on a lock file
// beside it, "<store>.lock", held for as long as this object lives.
//
// Two copies of the game on one data folder would each write their own idea of the
// player over the other's; only the copy that holds this lock writes. The kernel drops
// the lock when the process ends, however it ends, so a killed game leaves no stale lock
// and the next start simply takes it. The lock belongs to this object's open file, so a
// second store opened on the same file in the same process finds it taken too.
//
// Taking never waits. The lock file must be a regular file (it is opened without
// blocking and without following a link, so a pipe or a link planted under its name is
// refused, never waited on). Where the platform has no such locks (the browser, whose
// tabs agree another way), the lock is always held.

#include <filesystem>
#include <string>

namespace platform {

class StoreLock {
 public:
  enum class State {
    Held,
    // Another process (or another store in this one) holds it.
    TakenElsewhere,
    // The lock file may not be made or locked here (a read-only folder, no permission, a
    // file of another kind under its name): nothing tells whether another copy runs.
    Refused,
    // The lock file cannot be made or locked for now (a full disk, an I/O error).
    Failed,
  };

  // The lock for the store at storeFile; not yet taken.
  explicit StoreLock(std::filesystem::path storeFile);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Tries once to take the lock, unless it is held already.
  State Take();
  bool held() const { return held_; }
  // Why the last Take did not hold the lock, for the log.
  const std::string& problem() const { return problem_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  int fd_ = -1;  // the open lock file, where there is one
  bool held_ = false;
  std::string problem_;
};

}  // namespace platform
