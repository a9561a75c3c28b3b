#pragma once
// One of the project's programs running beside the test, with a script on standard input
// and its standard output a pipe that the test reads when it chooses. Until the test
// reads, the program can write no more than the pipe holds and then waits: a test makes
// a program pause at a known point by having it print more than that there.

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace kalameh::test {

class BackgroundProcess {
 public:
  BackgroundProcess(const std::string& program, const std::vector<std::string>& args, const std::string& script);
  // Ends the program if it still runs.
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  // Waits until the program has written some standard output; false when it ended first.
  bool WaitForOutput();
  // Whether the program has not ended yet.
  bool running();
  // Reads the rest of its output and waits for it to end.
  ProcessResult Finish();

 private:
  TempFolder folder_{"background"};
  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
  int status_ = -1;
  bool ended_ = false;
};

}  // namespace kalameh::test
