#include "backends/sdl/BakedPictureNames.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

TEST(BakedPictureNames, EachSequenceNamesOnePlainFileByItsBytes) {
  struct Case {
    const char* sequence;
    const char* file;
  };
  const Case cases[] = {
      {"🍎", "f09f8d8e.svg"},
      {"🌹🏠", "f09f8cb9f09f8fa0.svg"},
      {"⚙️", "e29a99efb88f.svg"},          // with its variation selector: another file than ⚙
      {"../x", "2e2e2f78.svg"},            // nothing in a name climbs out of the folder
      {"", ".svg"},
  };
  for (const Case& c : cases) EXPECT_EQ(BakedPictureNames::FileName(c.sequence), c.file) << c.sequence;
}

}  // namespace
}  // namespace platform::sdl
