#pragma once
// StoreIdentifier: a store identifier (a package or developer id) that a setting holds,
// with a built-in default that an environment variable may override for testing.
//
// The override goes into a store link, so it must look like an identifier (letters,
// digits, '.', '_' and '-', at most 128 bytes); anything else is refused, the default is
// used, and `refused` says why.

#include <string>

namespace kalameh {

class StoreIdentifier {
 public:
  struct Value {
    std::string value;
    // Empty, or why the environment's override was not used.
    std::string refused;
  };

  // The override of `variable` when it is set and valid, else `fallback`.
  static Value FromEnvironment(const char* variable, const char* fallback);
  static bool IsIdentifier(const std::string& text);
};

}  // namespace kalameh
