#pragma once
// A fresh engine with headless-style logging for one test.

#include <gtest/gtest.h>

#include "platform/object/Engine.h"

namespace kalameh::test {

class EngineFixture : public ::testing::Test {
 protected:
  platform::Engine engine;
};

}  // namespace kalameh::test
