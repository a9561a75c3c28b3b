/*
 * Picks JSON dumps out of mixed runner output by their leading brace, then finds objects in a dump
 * by exact path.
 */
#include "support/DumpReading.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kalameh::test {

std::vector<nlohmann::json> DumpsIn(const std::string& output) {
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(output);
  // Other output lines are skipped, but a line that starts with a brace and is not valid JSON
  // throws.
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '{') dumps.push_back(nlohmann::json::parse(line));
  return dumps;
}

nlohmann::json ObjectAt(const nlohmann::json& dump, const std::string& path) {
  for (const auto& o : dump["objects"])
    if (o["path"] == path) return o;
  return nullptr;
}

nlohmann::json RequireObject(const nlohmann::json& dump, const std::string& path) {
  nlohmann::json o = ObjectAt(dump, path);
  if (o.is_null()) {
    ADD_FAILURE() << "no object " << path;
    return nlohmann::json::object();
  }
  return o;
}

}  // namespace kalameh::test
