#pragma once
// What every fuzz target shares: a broken promise stops the run at once, naming itself,
// so libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kalameh::fuzz {

inline void Require(bool promise, const char* what) {
  if (promise) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

inline bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace kalameh::fuzz
