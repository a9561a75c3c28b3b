#pragma once
// How plain field values appear in the dump: numbers, booleans, strings (UTF-8),
// characters as strings of one letter ("" for the empty character), vectors as arrays.

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/object/Vec.h"
#include "platform/text/Utf.h"

namespace platform {

inline nlohmann::json ToFieldJson(char16_t c) {
  return c == 0 ? std::string() : ToUtf8(std::u16string(1, c));
}
inline nlohmann::json ToFieldJson(const std::u16string& s) { return ToUtf8(s); }
inline nlohmann::json ToFieldJson(const std::string& s) { return s; }
inline nlohmann::json ToFieldJson(Vec2 v) { return nlohmann::json::array({v.x, v.y}); }
inline nlohmann::json ToFieldJson(Vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

template <class T>
  requires(std::is_arithmetic_v<T> && !std::is_same_v<T, char16_t>)
nlohmann::json ToFieldJson(T value) {
  return value;
}

template <class T>
nlohmann::json ToFieldJson(const std::vector<T>& values) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& v : values) out.push_back(ToFieldJson(v));
  return out;
}

}  // namespace platform
