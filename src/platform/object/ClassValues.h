#pragma once
// Class-wide (static) values of the game: they survive scene loads, the headless dump
// shows them under "values", and tests put them back to their first-run state through
// one call. Each game class registers its readers and its reset once, explicitly.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace platform {

class ClassValues {
 public:
  static ClassValues& instance();
  // A named value for the dump, e.g. "emtiyazmanager.emtiyaz". Registering a name again replaces it.
  void add(const std::string& name, std::function<nlohmann::json()> read);
  // A function that puts some class-wide values back to their state at process start.
  void addReset(const std::string& owner, std::function<void()> reset);
  nlohmann::json dump() const;
  void ResetAll() const;

 private:
  std::vector<std::pair<std::string, std::function<nlohmann::json()>>> values_;
  std::vector<std::pair<std::string, std::function<void()>>> resets_;
};

}  // namespace platform
