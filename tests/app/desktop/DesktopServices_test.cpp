// The desktop game's services bundle: which service does what, and where it keeps things.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/desktop/DesktopServices.h"
#include "backends/curl/CurlHttp.h"
#include "backends/xdg/DesktopIntents.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "backends/posix/SystemClock.h"
#include "backends/scripted/HeadlessAdSdk.h"
#include "backends/scripted/HeadlessPrefs.h"
#include "backends/scripted/HeadlessLog.h"
#include "backends/sdl/SdlAudio.h"
#include "platform/services/MersenneRandom.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace kalameh::test {
namespace {

// Fills a Services bundle through FillDesktopServices, over a temporary folder, and checks which
// backends land in it and where the preference store is written. Tests about stored data or
// messages let the bundle go out of scope first and look at the file or the captured standard
// error afterwards. SDL's dummy audio driver is chosen beforehand, as the bundle's sound goes
// through SdlAudio.
class DesktopServicesTest : public EngineFixture {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    // This override replaces the fixture's own TearDown, which therefore has to be called here.
    EngineFixture::TearDown();
  }
  TempFolder data{"services"};
  std::filesystem::path folder = data.path();
};

TEST_F(DesktopServicesTest, EveryServiceIsTheDesktopOneAndAnAdNetworkAlreadyThereStays) {
  platform::Services bundle;
  // Two slots are filled beforehand to show the difference: this headless store must be replaced,
  // while the ad network must stay.
  bundle.prefs = std::make_unique<platform::HeadlessPrefs>();
  auto ads = std::make_unique<platform::HeadlessAdSdk>(engine);
  // Taken before the move, which leaves `ads` null; the address later shows that the very same
  // object is in the slot.
  const auto* adsBefore = ads.get();
  bundle.ads = std::move(ads);
  desktop::FillDesktopServices(bundle, engine, {folder, folder, ""});
  EXPECT_NE(dynamic_cast<platform::StderrLog*>(bundle.log.get()), nullptr);
  EXPECT_NE(dynamic_cast<platform::SqlitePrefs*>(bundle.prefs.get()), nullptr);
  EXPECT_NE(dynamic_cast<platform::SystemClock*>(bundle.clock.get()), nullptr);
  EXPECT_NE(dynamic_cast<platform::MersenneRandom*>(bundle.random.get()), nullptr);
  EXPECT_NE(dynamic_cast<platform::SdlAudio*>(bundle.audio.get()), nullptr);
  EXPECT_NE(dynamic_cast<platform::DesktopIntents*>(bundle.intents.get()), nullptr);
  EXPECT_NE(dynamic_cast<platform::CurlHttp*>(bundle.http.get()), nullptr);
  EXPECT_EQ(bundle.ads.get(), adsBefore);
}

TEST_F(DesktopServicesTest, TheStoreLivesInTheDataFolderAndTheBundleSavesItAsItGoes) {
  {
    platform::Services bundle;
    desktop::FillDesktopServices(bundle, engine, {folder, folder, ""});
    ASSERT_NE(bundle.ads, nullptr) << "the empty ad slot was left empty";
    // Nothing here calls Save, so the value has to reach the file by the time the bundle is gone.
    bundle.prefs->SetInt("level", 21);
  }
  platform::HeadlessLog log;
  EXPECT_EQ(platform::SqlitePrefs(platform::SqlitePrefs::FileIn(folder), log).GetInt("level"), 21);
}

TEST_F(DesktopServicesTest, AStoreSetAsideIsToldOnStandardError) {
  // 4096 bytes of 'x' are no SQLite database. The temporary stream closes at the end of this
  // statement, so the bytes are in the file before the store opens it.
  std::ofstream(platform::SqlitePrefs::FileIn(folder), std::ios::binary) << std::string(4096, 'x');
  testing::internal::CaptureStderr();
  {
    platform::Services bundle;
    desktop::FillDesktopServices(bundle, engine, {folder, folder, ""});
    EXPECT_EQ(bundle.prefs->Trouble(), platform::PrefsTrouble::Replaced);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[error] prefs: "), std::string::npos) << err;
  EXPECT_NE(err.find("prefs.db.damaged-"), std::string::npos) << err;
}

TEST_F(DesktopServicesTest, WithoutADataFolderTheStoreGoesToThePlayersDataFolder) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because the pointer from getenv may not outlive the setenv below.
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  {
    platform::Services bundle;
    desktop::FillDesktopServices(bundle, engine, {"", folder, ""});
    bundle.prefs->Save();
  }
  // A variable that was unset is removed again rather than left set to an empty string.
  old ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(std::filesystem::exists(platform::SqlitePrefs::FileIn(folder / "kalameh")));
}

}  // namespace
}  // namespace kalameh::test
