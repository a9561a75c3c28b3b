#pragma once
// A colour as red, green, blue and alpha, each from 0 to 1 (1 is full; alpha 1 is opaque).

#include <nlohmann/json_fwd.hpp>

namespace platform {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  friend bool operator==(Color, Color) = default;
};

// The dump shows a colour as [r, g, b, a]; FromFieldJson takes that form back.
nlohmann::json ToFieldJson(Color c);
bool FromFieldJson(const nlohmann::json& j, Color& out);

}  // namespace platform
