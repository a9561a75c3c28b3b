/*
 * Holds two lists of named callbacks, one that reads values and one that resets them. Both run in
 * the order of first registration.
 */
#include "platform/object/ClassValues.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {

ClassValues& ClassValues::instance() {
  // Built on first use, so code that registers during static initialisation finds it ready.
  static ClassValues values;
  return values;
}

void ClassValues::add(const std::string& name, std::function<nlohmann::json()> read) {
  auto it = std::find_if(values_.begin(), values_.end(), [&](const auto& v) { return v.first == name; });
  // Replacing keeps the entry's old place in the order.
  if (it != values_.end())
    it->second = std::move(read);
  else
    values_.emplace_back(name, std::move(read));
}

void ClassValues::addReset(const std::string& owner, std::function<void()> reset) {
  auto it = std::find_if(resets_.begin(), resets_.end(), [&](const auto& r) { return r.first == owner; });
  if (it != resets_.end())
    it->second = std::move(reset);
  else
    resets_.emplace_back(owner, std::move(reset));
}

nlohmann::json ClassValues::dump() const {
  // Starts as an object so that an empty registry dumps as {} and not null.
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [name, read] : values_) out[name] = read();
  return out;
}

void ClassValues::ResetAll() const {
  for (const auto& [owner, reset] : resets_) reset();
}

}  // namespace platform
