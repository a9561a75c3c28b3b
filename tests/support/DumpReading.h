#pragma once
// Reading what the headless runner prints: its dumps, and the objects in them.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kalameh::test {

// The dumps among the runner's standard output, one JSON object a line, in order.
std::vector<nlohmann::json> DumpsIn(const std::string& output);
// The dump's entry of the object at path; a null json when the dump has none.
nlohmann::json ObjectAt(const nlohmann::json& dump, const std::string& path);
// The same, failing the test (and giving an empty object) when the dump has none.
nlohmann::json RequireObject(const nlohmann::json& dump, const std::string& path);

}  // namespace kalameh::test
