// The main of every test program: registers every component type first, as app/ does.

#include <gtest/gtest.h>

#include "support/TestTypes.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  kalameh::test::RegisterAllTypes();
  return RUN_ALL_TESTS();
}
