// kalameh_names_page [--source CHECKOUT] [--check PAGE]: prints docs/names.md, the page of
// every registered component type name with what it is and its header, from the real type
// registry (the engine's and the game's types, registered as the programs register them).
// With --check it prints nothing of the page but compares PAGE with it, and says what PAGE
// lacks or has different. CHECKOUT, where the headers are read, is this build's checkout
// unless given.
//
// Exit status: 0 when the page is right; 1 when a type cannot be explained (no header, or
// a header that does not open with its meaning) or PAGE is stale; 2 for a bad command line,
// a CHECKOUT without src/ or an unreadable PAGE.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "NamesPage.h"
#include "PageComparison.h"
#include "game/scenes/RegisterGameTypes.h"
#include "platform/RegisterPlatformTypes.h"
#include "platform/object/TypeRegistry.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path checkout = KALAMEH_SOURCE_DIR;
  fs::path check;  // empty: print the page
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    if (arg == "--source")
      options.checkout = argv[++i];
    else if (arg == "--check")
      options.check = argv[++i];
    else
      return false;
  }
  return true;
}

std::vector<std::string> RegisteredNames() {
  platform::RegisterPlatformTypes();
  kalameh::RegisterGameTypes();
  std::vector<std::string> names;
  for (const platform::TypeInfo* type : platform::TypeRegistry::instance().all()) names.push_back(type->name);
  return names;
}

// 0 when the page file is the page, else 1 (2 when it cannot be read), each difference said
// with the program that rewrites it.
int Check(const fs::path& pageFile, const std::string& page, const std::string& program) {
  std::ifstream in(pageFile, std::ios::binary);
  if (!in) {
    std::cerr << "kalameh_names_page: cannot read " << pageFile.string() << "\n";
    return 2;
  }
  const std::string committed{std::istreambuf_iterator<char>(in), {}};
  const std::vector<std::string> differences = kalameh::tools::PageComparison::Differences(committed, page);
  if (differences.empty()) return 0;
  std::cerr << pageFile.string() << " is stale; rewrite it with " << program << " > docs/names.md. It\n";
  for (const std::string& difference : differences) std::cerr << "  " << difference << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::cerr << "usage: kalameh_names_page [--source CHECKOUT] [--check PAGE]\n";
    return 2;
  }
  if (!fs::is_directory(options.checkout / "src")) {
    std::cerr << "kalameh_names_page: " << options.checkout.string() << " holds no src/ folder\n";
    return 2;
  }
  const kalameh::tools::NamesPage page(RegisteredNames(), options.checkout);
  for (const std::string& complaint : page.complaints()) std::cerr << "kalameh_names_page: " << complaint << "\n";
  int status = 0;
  if (options.check.empty())
    std::cout << page.text();
  else
    status = Check(options.check, page.text(), argv[0]);
  if (status != 0) return status;
  return page.complaints().empty() ? 0 : 1;
}
