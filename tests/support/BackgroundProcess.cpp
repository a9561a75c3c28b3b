/*
 * Starts a program with fork and execv, its input and errors going through files in a temporary
 * folder and its output through a pipe. WaitForOutput and Finish both drain that pipe into one
 * buffer, so the final result holds the whole output whichever calls came first. Once the program
 * is reaped, ended_ keeps its pid from being waited for or killed again.
 */
#include "support/BackgroundProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kalameh::test {

BackgroundProcess::BackgroundProcess(const std::string& program, const std::vector<std::string>& args,
                                     const std::string& script) {
  const std::string in = (folder_ / "script").string(), err = (folder_ / "err").string();
  std::ofstream(in, std::ios::binary) << script;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int fds[2];
  // Close-on-exec drops both original ends when the program starts; the copy that dup2 puts on
  // descriptor 1 does not inherit the flag and stays open.
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for " + program);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start " + program);
  if (pid_ == 0) {
    const int input = open(in.c_str(), O_RDONLY), errors = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (input < 0 || errors < 0 || dup2(input, 0) < 0 || dup2(fds[1], 1) < 0 || dup2(errors, 2) < 0) _exit(127);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  // While the parent held a write end, read would never report end of file.
  close(fds[1]);
  out_ = fds[0];
}

BackgroundProcess::~BackgroundProcess() {
  if (!ended_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_ != -1) close(out_);
}

bool BackgroundProcess::WaitForOutput() {
  char chunk[4096];
  const ssize_t got = read(out_, chunk, sizeof chunk);
  if (got <= 0) return false;
  output_.append(chunk, static_cast<std::size_t>(got));
  return true;
}

bool BackgroundProcess::running() {
  if (ended_) return false;
  if (waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return !ended_;
}

ProcessResult BackgroundProcess::Finish() {
  char chunk[1 << 16];
  // Drained before waiting, since a program blocked on a full pipe would never exit.
  for (ssize_t got; (got = read(out_, chunk, sizeof chunk)) > 0;) output_.append(chunk, static_cast<std::size_t>(got));
  if (!ended_) waitpid(pid_, &status_, 0);
  ended_ = true;
  ProcessResult r;
  // A program ended by a signal has no exit status and gives -1.
  r.exitCode = WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  r.out = output_;
  std::ifstream err(folder_ / "err", std::ios::binary);
  std::ostringstream text;
  text << err.rdbuf();
  r.err = text.str();
  return r;
}

}  // namespace kalameh::test
