#pragma once
// A fresh engine for one test. Its objects are destroyed in TearDown, while the
// test's own members (journals, counters) are still alive for their OnDestroy.

#include <gtest/gtest.h>

#include "platform/object/Engine.h"

namespace kalameh::test {

class EngineFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    for (platform::GameObject* root : engine.roots()) engine.Destroy(*root);
    engine.FlushDestroys();
  }
  platform::Engine engine;
};

}  // namespace kalameh::test
