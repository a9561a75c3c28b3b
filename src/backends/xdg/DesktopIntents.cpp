#include "backends/xdg/DesktopIntents.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "backends/xdg/DesktopEntry.h"
#include "backends/xdg/MimeApps.h"

extern char** environ;

namespace platform {

namespace {

std::vector<char*> ArgvOf(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return argv;
}

// Its own session, so the game's terminal signals don't reach it; no blocked signals,
// and a default SIGPIPE even when the game ignores it.
void DetachFromGame(posix_spawnattr_t& attr) {
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

// Starts args[0], found on PATH, with args as its argument vector and no shell, its
// standard input /dev/null and no other descriptor of the game's: the windowing
// connection, the music file and the fonts were opened by libraries that do not all
// mark them close-on-exec, and a handler that outlives the game would keep them.
// Returns 0, or the errno of the failure.
int Spawn(std::vector<std::string> args, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  int failed = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (!failed) failed = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  DetachFromGame(attr);
  std::vector<char*> argv = ArgvOf(args);
  if (!failed) failed = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return failed;
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
  }
  return status;
}

// Collects the handler's exit in the background, so the frame never waits for it.
void ReapLater(pid_t pid) {
  try {
    std::thread([pid] { WaitFor(pid); }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the handler is collected when the game exits instead.
  }
}

bool IsSchemeChar(char c, bool first) {
  bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (first) return letter;
  return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

}  // namespace

std::string DesktopIntents::SchemeOf(std::string_view uri) {
  std::size_t colon = uri.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    if (!IsSchemeChar(uri[i], i == 0)) return {};
    scheme += static_cast<char>(uri[i] >= 'A' && uri[i] <= 'Z' ? uri[i] - 'A' + 'a' : uri[i]);
  }
  return scheme;
}

bool DesktopIntents::startView(const std::string& uri, const std::string& /*package*/) {
  std::string scheme = SchemeOf(uri);
  if (scheme.empty()) {
    log_.warning("intents: \"" + uri + "\" has no valid scheme");
    return false;
  }
  std::optional<std::vector<std::string>> command = CommandFor(scheme, uri);
  if (!command) return false;
  std::string program = command->front();
  pid_t pid = 0;
  if (int failed = Spawn(std::move(*command), pid)) {
    log_.warning("intents: starting " + program + " failed: " + std::strerror(failed));
    return false;
  }
  ReapLater(pid);
  return true;
}

std::optional<std::string> DesktopIntents::HandlerFor(const std::string& scheme) {
  std::optional<std::string> id = MimeApps::DefaultFor("x-scheme-handler/" + scheme);
  if (!id) log_.info("intents: no application opens " + scheme + " links");
  return id;
}

std::optional<std::vector<std::string>> DesktopIntents::CommandFor(const std::string& scheme, const std::string& uri) {
  std::optional<std::string> id = HandlerFor(scheme);
  if (!id) return std::nullopt;
  auto file = DesktopEntry::Locate(*id);
  auto entry = file ? DesktopEntry::Load(*file) : std::nullopt;
  auto command = entry ? entry->CommandFor(uri) : std::nullopt;
  if (!command) log_.warning("intents: the " + scheme + " handler " + *id + " has no usable command");
  return command;
}

}  // namespace platform
