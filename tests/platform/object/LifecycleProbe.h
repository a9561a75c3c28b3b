/*
 * Writes "<label>.<call>" into a journal for each lifecycle call, so that tests can compare the
 * order of calls across several objects sharing one journal.
 */
#pragma once
// A component that records its lifecycle calls into a shared journal.

#include <string>
#include <vector>

#include "platform/object/Engine.h"

namespace kalameh::test {

struct Journal {
  std::vector<std::string> lines;
};

class LifecycleProbe : public platform::Component {
 public:
  Journal* journal = nullptr;
  std::string label;
  int builderValue = 0;
  // Copy of builderValue at the time of Awake; -1 means Awake has not run.
  int seenInAwake = -1;
  platform::Ref<platform::GameObject> buddy;
  platform::Ref<LifecycleProbe> other;

  void Awake() override { seenInAwake = builderValue; note("Awake"); }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override { note("Update"); }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }

 private:
  void note(const char* what) {
    // Without a journal, calls go unrecorded.
    if (journal) journal->lines.push_back(label + "." + what);
  }
};

// Defined in Lifecycle_test.cpp, which must be linked into any test program that calls it.
void RegisterLifecycleProbe();

}  // namespace kalameh::test
