#pragma once
// RewardSettings: the daily reward's tie to the outside world, the address of the time
// source whose Date header dates every claim.
//
// The default is an HTTPS endpoint that answers a HEAD request at once, with no body and
// no redirect, and carries a standard Date header. The environment variable
// KALAMEH_TIME_SERVER_URL, when set and not empty, takes its place (tests and local
// runs point it at a loopback server). The headless runner's --time-server-url needs
// neither: it points the network client itself at its address.

#include <string>

namespace kalameh {

class RewardSettings {
 public:
  static constexpr const char* kDefaultTimeServerUrl = "https://www.google.com/generate_204";
  static constexpr const char* kTimeServerUrlVariable = "KALAMEH_TIME_SERVER_URL";

  // The address a new reward manager starts with: the variable's value, or the default.
  static std::string TimeServerUrl();
};

}  // namespace kalameh
