/*
 * Runs a program through the shell with its three standard streams tied to files in a fresh
 * temporary folder, then reads the results back. Output goes to files rather than pipes, so
 * nothing has to be drained while the program runs.
 */
#include "support/RunProcess.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/TempFolder.h"

namespace kalameh::test {

namespace {
std::string Quote(const std::string& s) {
  std::string out = "'";
  // A single quote closes the string, adds an escaped quote and opens it again: it's becomes
  // 'it'\''s'.
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

std::vector<std::string> ProcessResult::lines() const {
  std::vector<std::string> out;
  std::istringstream in(this->out);
  // A final newline adds no empty line, and a last line without one still counts.
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string GameBinary() { return KALAMEH_BINARY_PATH; }

std::string FixtureRunner() { return KALAMEH_FIXTURE_RUNNER_PATH; }

std::string SoundsDir() { return KALAMEH_SOUNDS_PATH; }

std::string ContentDir() { return KALAMEH_CONTENT_PATH; }

ProcessResult RunWithScript(const std::string& program, const std::vector<std::string>& args,
                            const std::string& script) {
  namespace fs = std::filesystem;
  const TempFolder folder("run");
  const fs::path& dir = folder.path();
  // The temporary stream closes at the end of this statement, so the script is complete before the
  // shell opens it.
  std::ofstream(dir / "script") << script;
  std::string command = Quote(program);
  for (const auto& a : args) command += " " + Quote(a);
  command += " < " + Quote((dir / "script").string()) + " > " + Quote((dir / "out").string()) + " 2> " +
             Quote((dir / "err").string());
  int status = std::system(command.c_str());
  ProcessResult r;
  // Also gives -1 when system() could not start the shell.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = ReadFile(dir / "out");
  r.err = ReadFile(dir / "err");
  return r;
}

}  // namespace kalameh::test
