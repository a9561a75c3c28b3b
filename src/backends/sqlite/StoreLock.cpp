#include "backends/sqlite/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

StoreLock::StoreLock(std::filesystem::path storeFile) : file_(storeFile.string() + ".lock") {}

StoreLock::~StoreLock() {
  if (fd_ != -1) close(fd_);
}

#ifdef __EMSCRIPTEN__

// The browser's file system lives in one page: its tabs are kept apart by the page.
StoreLock::State StoreLock::Take() {
  held_ = true;
  return State::Held;
}

#else

namespace {
std::string Problem(const char* doing, int error) { return std::string(doing) + ": " + std::strerror(error); }

StoreLock::State StateOf(int error) {
  const bool refused = error == EROFS || error == EACCES || error == EPERM || error == ELOOP || error == ENOTDIR ||
                       error == EISDIR || error == ENXIO;
  return refused ? StoreLock::State::Refused : StoreLock::State::Failed;
}
}  // namespace

StoreLock::State StoreLock::Take() {
  if (held()) return State::Held;
  // O_NONBLOCK: a pipe under the lock's name must not hold up the start; O_NOFOLLOW: the
  // lock is ours, never a link to somewhere else.
  const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  int fd = open(file_.c_str(), O_RDWR | O_CREAT | flags, 0644);
  // A lock file left without write permission still locks.
  if (fd == -1 && errno == EACCES) fd = open(file_.c_str(), O_RDONLY | flags);
  if (fd == -1) {
    const int error = errno;
    problem_ = Problem("the lock file cannot be opened", error);
    return StateOf(error);
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    problem_ = "the lock file is not a regular file";
    return State::Refused;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) {
      problem_ = "another copy of the game holds it";
      return State::TakenElsewhere;
    }
    problem_ = Problem("the lock file cannot be locked", error);
    return StateOf(error);
  }
  fd_ = fd;
  held_ = true;
  problem_.clear();
  return State::Held;
}

#endif

}  // namespace platform
