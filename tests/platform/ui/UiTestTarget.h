#pragma once
// A small component with operations for button bindings to reach, recording each call
// (with its object's name) in a shared journal.

#include <string>
#include <vector>

#include "platform/object/Engine.h"
#include "platform/object/TypeRegistry.h"

namespace kalameh::test {

struct UiJournal {
  std::vector<std::string> lines;
};

class UiTestTarget : public platform::Component {
 public:
  UiJournal* journal = nullptr;

  void Ping() { note("Ping"); }
  void PingWith(int value) { note("PingWith " + std::to_string(value)); }

 private:
  void note(const std::string& what) {
    if (journal) journal->lines.push_back(gameObject().name() + "." + what);
  }
};

inline void RegisterUiTestTarget() {
  platform::TypeRegistry::instance()
      .add<UiTestTarget>("UiTestTarget")
      .op("Ping", &UiTestTarget::Ping)
      .op("PingWith", &UiTestTarget::PingWith);
}

}  // namespace kalameh::test
