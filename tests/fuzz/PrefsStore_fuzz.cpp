// Any bytes as prefs.db: the store opens with the file's values, or moves the file aside
// whole and starts empty; either way it then takes and keeps a write.

#include <filesystem>
#include <fstream>

#include "FuzzCheck.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "backends/scripted/HeadlessLog.h"
#include "support/TempFolder.h"

namespace {

// One folder for the whole run, in memory where the system offers it (the store syncs).
const std::filesystem::path& Folder() {
  static const kalameh::test::TempFolder folder("fuzz-prefs",
                                               std::filesystem::exists("/dev/shm") ? "/dev/shm" : "");
  return folder.path();
}

// The file moved aside beside the store, as big as the bytes that were found.
bool KeptAside(std::size_t size) {
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("prefs.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos && entry.file_size() == size)
      return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using kalameh::fuzz::Require;
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) std::filesystem::remove_all(entry.path());
  const std::filesystem::path file = platform::SqlitePrefs::FileIn(Folder());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  platform::HeadlessLog log;
  {
    platform::SqlitePrefs prefs(file, log);
    Require(!prefs.ReplacedBecause() || prefs.Entries().empty(), "a store moved aside starts empty");
    Require(!prefs.ReplacedBecause() || prefs.file().empty() || KeptAside(size), "a damaged file is kept whole");
    prefs.SetString("fuzz", "kept");
    prefs.Save();
  }
  platform::SqlitePrefs again(file, log);
  Require(again.file().empty() || again.GetString("fuzz", "") == "kept", "a saved write is there on reopening");
  return 0;
}
