// Store links on the desktop: the handler the desktop chose for the scheme gets the link
// as one argument, and a scheme nobody handles fails.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backends/xdg/DesktopIntents.h"
#include "support/TempFolder.h"
#include "backends/scripted/HeadlessLog.h"

namespace kalameh::test {
namespace {

using namespace std::chrono;
using platform::DesktopIntents;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets environment variables for one test and puts the old values back after it.
class ScopedEnvironment {
 public:
  // Remember has to run before setenv; the other way round it would save the test's value as the
  // old one.
  void Set(const char* name, const std::string& value) {
    Remember(name);
    setenv(name, value.c_str(), 1);
  }
  void Unset(const char* name) {
    Remember(name);
    unsetenv(name);
  }
  ~ScopedEnvironment() {
    // An empty optional means the variable was not set before the test, so it is removed again
    // rather than left as an empty string.
    for (const auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }

 private:
  void Remember(const char* name) {
    // Only the first change of a name is saved. A second Set or Unset of it in the same test would
    // otherwise replace the real old value with the test's own.
    if (saved_.count(name)) return;
    const char* old = std::getenv(name);
    saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

void WriteExecutable(const std::filesystem::path& file, const std::string& text) {
  // The stream is a temporary that closes at the end of this statement. Linux refuses to run a
  // file that is still open for writing, so the script must be closed before a handler is started.
  std::ofstream(file) << text;
  chmod(file.c_str(), 0755);
}

// A desktop of its own: the user's folders in a temporary folder, with a store app that
// handles "kalamehstore:" links by writing the arguments it got, NUL-separated.
class DesktopIntentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The session that runs the tests must not steer which handler is chosen, so its desktop's
    // marks are removed.
    for (const char* de : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                           "MATE_DESKTOP_SESSION_ID", "KDE_SESSION_VERSION"})
      env.Unset(de);
    // All four search roots lead into the temporary folder, so applications installed on the
    // machine are not found. The two system folders are named but not created here.
    env.Set("XDG_CONFIG_HOME", (home / "config").string());
    env.Set("XDG_DATA_HOME", (home / "data").string());
    env.Set("XDG_CONFIG_DIRS", (home / "system-config").string());
    env.Set("XDG_DATA_DIRS", (home / "system-data").string());
    std::filesystem::create_directories(home / "config");
    std::filesystem::create_directories(home / "data" / "applications");
    // The script writes under a temporary name and renames the file when it is complete, so
    // ArgumentsReceived, which polls for the final name, cannot read half of it. The space in the
    // program's name makes the quotes in the Exec line necessary.
    WriteExecutable(home / "store app", "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$0.args.tmp\"\nmv \"$0.args.tmp\" \"$0.args\"\n");
    InstallHandler("kalamehstore", "Exec=\"" + (home / "store app").string() + "\" --open %u");
  }
  // Call it after SetUp has made the folders: ofstream creates none, and a failed write goes
  // unnoticed here.
  void InstallHandler(const std::string& scheme, const std::string& execLine) {
    const std::string id = scheme + "-handler.desktop";
    std::ofstream(home / "data" / "applications" / id)
        << "[Desktop Entry]\nType=Application\nName=Store\n" << execLine << "\nMimeType=x-scheme-handler/" << scheme << ";\n";
    // The list is appended to, and the group header goes in with the first handler only. SetUp's
    // "kalamehstore" writes it, and a scheme added by a test becomes one more line of the same
    // group.
    std::ofstream(home / "config" / "mimeapps.list", std::ios::app)
        << (handlers_++ == 0 ? "[Default Applications]\n" : "") << "x-scheme-handler/" << scheme << "=" << id << "\n";
  }
  // The arguments the store app got, once it has run; none after five seconds.
  std::optional<std::vector<std::string>> ArgumentsReceived() {
    const auto file = home / "store app.args";
    for (auto end = steady_clock::now() + seconds(5); steady_clock::now() < end;) {
      if (std::filesystem::exists(file)) {
        std::ifstream in(file, std::ios::binary);
        std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> args;
        // Each argument ends with a NUL, so an empty one is kept: "a\0\0" gives "a" at 0 to 1,
        // then "" at 2. Bytes after the last NUL are dropped.
        for (std::size_t start = 0, nul; (nul = all.find('\0', start)) != std::string::npos; start = nul + 1)
          args.push_back(all.substr(start, nul - start));
        return args;
      }
      std::this_thread::sleep_for(milliseconds(10));
    }
    return std::nullopt;
  }

  // Members are built in this order and destroyed in reverse: log must exist before intents is
  // built with it, and env restores the variables before home is destroyed.
  TempFolder home;
  ScopedEnvironment env;
  platform::HeadlessLog log;
  DesktopIntents intents{log};
  int handlers_ = 0;
};

TEST_F(DesktopIntentsTest, ALinkWithSpacesAndQuotesReachesTheHandlerAsOneArgument) {
  const std::string uri =
      "kalamehstore://details?id=ir.example.kalameh&note=two words \"quoted\" 'single' $(touch pwned) `touch pwned`; | &";
  EXPECT_TRUE(intents.startView(uri, "ir.example.store"));
  const auto args = ArgumentsReceived();
  ASSERT_TRUE(args.has_value()) << "the handler never ran";
  EXPECT_THAT(*args, ElementsAre("--open", uri));
  // Had a shell expanded the link, "touch pwned" would have left a file in its working folder, so
  // both the temporary folder and the test's own are checked.
  EXPECT_FALSE(std::filesystem::exists(home / "pwned"));
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(DesktopIntentsTest, ASchemeWithNoHandlerFailsAndSaysSo) {
  EXPECT_FALSE(intents.startView("myketnothere://details?id=ir.example.kalameh", ""));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0].text, ::testing::HasSubstr("myketnothere"));
}

TEST_F(DesktopIntentsTest, AHandlerWhoseProgramIsGoneFails) {
  // The entry and the default choice are in place and only the program is missing, so finding a
  // handler is not enough for success.
  InstallHandler("kalamehgone", "Exec=" + (home / "nowhere" / "store").string() + " %u");
  EXPECT_FALSE(intents.startView("kalamehgone://x", ""));
  EXPECT_FALSE(log.lines().empty());
}

TEST_F(DesktopIntentsTest, ALinkWithoutAValidSchemeStartsNothing) {
  // Several of these contain "kalamehstore", which has a handler, so a loose reading that skipped
  // the bad first character would start the store app.
  for (const char* uri : {"", "no scheme here", "://x", "-kalamehstore://x", "1kalamehstore://x", "kalameh store://x"})
    EXPECT_FALSE(intents.startView(uri, "")) << uri;
  // A handler runs in its own process, so one started by mistake gets time to write its file
  // before its absence is checked.
  std::this_thread::sleep_for(milliseconds(100));
  EXPECT_FALSE(std::filesystem::exists(home / "store app.args"));
}

TEST_F(DesktopIntentsTest, TheFrameDoesNotWaitForTheHandler) {
  // The sleep outlasts the two-second limit below, so waiting for the handler to exit would fail
  // the test. Its output goes to /dev/null so that it does not hold the test's own output open
  // after the test ends.
  WriteExecutable(home / "slow app", "#!/bin/sh\nexec sleep 5 >/dev/null 2>&1\n");
  InstallHandler("kalamehslow", "Exec=\"" + (home / "slow app").string() + "\" %u");
  const auto start = steady_clock::now();
  EXPECT_TRUE(intents.startView("kalamehslow://x", ""));
  EXPECT_LT(steady_clock::now() - start, seconds(2));
}

TEST_F(DesktopIntentsTest, TheHandlerGetsNoneOfTheGamesOpenFiles) {
  // Descriptors a library opened without close-on-exec, one low and one high.
  const int opened = open("/dev/null", O_RDONLY);
  // F_DUPFD takes the lowest free number from 50 up, while dup2 takes exactly 200. Both leave
  // close-on-exec clear on the copy, so exec alone would hand these descriptors on.
  const int low = fcntl(opened, F_DUPFD, 50);
  const int high = dup2(low, 200);
  close(opened);
  ASSERT_GE(low, 50);
  ASSERT_EQ(high, 200);
  ASSERT_EQ(fcntl(low, F_GETFD) & FD_CLOEXEC, 0);
  // This replaces the script SetUp wrote; the desktop entry still points at it. The shell looks up
  // its own descriptors under /proc/$$/fd and reports one result per number, in the order of the
  // loop.
  WriteExecutable(home / "store app",
                  "#!/bin/sh\nfor fd in " + std::to_string(low) + " 200 0 1 2; do\n"
                  "  if [ -e /proc/$$/fd/$fd ]; then printf '%s open\\0' $fd; else printf '%s closed\\0' $fd; fi\n"
                  "done > \"$0.args.tmp\"\nmv \"$0.args.tmp\" \"$0.args\"\n");
  EXPECT_TRUE(intents.startView("kalamehstore://details?id=ir.example.kalameh", ""));
  const auto seen = ArgumentsReceived();
  // Both stay open until the handler has answered, and are closed before the ASSERT, which would
  // leave the function early.
  close(low);
  close(high);
  ASSERT_TRUE(seen.has_value()) << "the handler never ran";
  EXPECT_THAT(*seen, ElementsAre(std::to_string(low) + " closed", "200 closed", "0 open", "1 open", "2 open"));
}

TEST(DesktopIntentsSchemeTest, TheSchemeIsReadByTheUriGrammarAndLowerCased) {
  struct Case {
    const char* uri;
    const char* scheme;
  };
  // A scheme starts with a letter and may go on with digits, "+", "-" and ".". It needs a colon
  // but no slashes, as "mailto:x@y" shows. Anything else gives an empty string.
  for (Case c : {Case{"myket://details?id=a", "myket"}, Case{"Bazaar://x", "bazaar"}, Case{"a+b-c.d:x", "a+b-c.d"},
                 Case{"mailto:x@y", "mailto"}, Case{"://x", ""}, Case{"-a:x", ""}, Case{"9a:x", ""},
                 Case{"a b:x", ""}, Case{"no colon", ""}, Case{"", ""}})
    EXPECT_EQ(DesktopIntents::SchemeOf(c.uri), c.scheme) << c.uri;
}

}  // namespace
}  // namespace kalameh::test
