#pragma once
// How plain field values appear in the dump: numbers, booleans, strings (UTF-8),
// characters as strings of one letter ("" for the empty character), vectors as arrays.
//
// FromFieldJson is the way back, for setting a field by name: it takes exactly what
// ToFieldJson gives for the type and refuses anything else (another kind, a number that
// does not fit, a fraction for a whole number, a string of two letters for a character),
// returning false with the value untouched.

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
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

// A text that does not survive the trip through UTF-16 (malformed UTF-8) is refused.
inline bool FromFieldJson(const nlohmann::json& j, std::u16string& out) {
  if (!j.is_string()) return false;
  std::u16string text = ToUtf16(j.get_ref<const std::string&>());
  if (ToUtf8(text) != j.get_ref<const std::string&>()) return false;
  out = std::move(text);
  return true;
}
inline bool FromFieldJson(const nlohmann::json& j, char16_t& out) {
  std::u16string text;
  if (!FromFieldJson(j, text) || text.size() > 1) return false;
  out = text.empty() ? u'\0' : text[0];
  return true;
}
inline bool FromFieldJson(const nlohmann::json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

inline bool FromFieldJson(const nlohmann::json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>)
bool FromFieldJson(const nlohmann::json& j, T& out) {
  if (j.is_number_unsigned()) {
    const auto v = j.get<unsigned long long>();
    if (v > static_cast<unsigned long long>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(v);
    return true;
  }
  if (!j.is_number_integer()) return false;
  const auto v = j.get<long long>();
  if (v < static_cast<long long>(std::numeric_limits<T>::min())) return false;
  if (v > 0 && static_cast<unsigned long long>(v) > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
    return false;
  out = static_cast<T>(v);
  return true;
}

// A number the type cannot hold exactly is refused, so that what is set is what shows.
template <class T>
  requires std::is_floating_point_v<T>
bool FromFieldJson(const nlohmann::json& j, T& out) {
  if (!j.is_number()) return false;
  const double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()) ||
      static_cast<double>(static_cast<T>(v)) != v)
    return false;
  out = static_cast<T>(v);
  return true;
}

inline bool FromFieldJson(const nlohmann::json& j, Vec2& out) {
  Vec2 v;
  if (!j.is_array() || j.size() != 2 || !FromFieldJson(j[0], v.x) || !FromFieldJson(j[1], v.y)) return false;
  out = v;
  return true;
}
inline bool FromFieldJson(const nlohmann::json& j, Vec3& out) {
  Vec3 v;
  if (!j.is_array() || j.size() != 3 || !FromFieldJson(j[0], v.x) || !FromFieldJson(j[1], v.y) ||
      !FromFieldJson(j[2], v.z))
    return false;
  out = v;
  return true;
}

// All or nothing: one refused element leaves the whole vector as it was.
template <class T>
  requires requires(const nlohmann::json& j, T& value) { FromFieldJson(j, value); }
bool FromFieldJson(const nlohmann::json& j, std::vector<T>& out) {
  if (!j.is_array()) return false;
  std::vector<T> values;
  values.reserve(j.size());
  for (const nlohmann::json& element : j) {
    T value{};
    if (!FromFieldJson(element, value)) return false;
    values.push_back(std::move(value));
  }
  out = std::move(values);
  return true;
}

}  // namespace platform
