#pragma once
// A fresh folder for one test, removed with everything in it when its owner goes.
//
// ctest runs every case as its own process, several at once, and two test runs may share
// a machine: every file a test writes goes into a folder of its own, made unique by
// mkdtemp, so no case can remove or overwrite another's. This is the one place in the
// tests that names the temporary directory (a check in tests/CMakeLists.txt keeps it so).

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kalameh::test {

class TempFolder {
 public:
  // `label` only helps a reader of the temporary directory tell whose folder it is; `base`
  // is where the folder goes when not in the temporary directory (a fuzzer's in-memory one).
  explicit TempFolder(const std::string& label = "test", std::filesystem::path base = {}) {
    if (base.empty()) base = std::filesystem::temp_directory_path();
    std::string pattern = (base / ("kalameh-" + label + "-XXXXXX")).string();
    // A test that could not make its folder must not write into the working directory.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder from " + pattern);
    path_ = pattern;
  }
  // Whatever the test already removed stays removed: errors here are not the test's result.
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string string() const { return path_.string(); }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace kalameh::test
