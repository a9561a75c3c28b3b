#pragma once
// Palette: the one set of colours and type sizes every scene draws with, so the menus,
// the level pages and the play scenes look like one game.

#include "platform/ui/Color.h"

namespace kalameh::Palette {

// A deep night blue behind everything, lighter panels on it, one warm accent.
inline constexpr platform::Color kBackground{0.11f, 0.13f, 0.20f, 1};
inline constexpr platform::Color kPanel{0.18f, 0.21f, 0.31f, 1};
inline constexpr platform::Color kPanelLight{0.93f, 0.91f, 0.86f, 1};
inline constexpr platform::Color kPrimary{0.20f, 0.55f, 0.85f, 1};
inline constexpr platform::Color kAccent{0.98f, 0.71f, 0.20f, 1};
inline constexpr platform::Color kGood{0.27f, 0.70f, 0.42f, 1};
inline constexpr platform::Color kWarn{0.90f, 0.33f, 0.30f, 1};
inline constexpr platform::Color kLocked{0.36f, 0.38f, 0.45f, 1};
inline constexpr platform::Color kText{0.98f, 0.98f, 0.98f, 1};
inline constexpr platform::Color kTextDark{0.13f, 0.14f, 0.18f, 1};
inline constexpr platform::Color kBackdrop{0, 0, 0, 0.6f};
// An empty answer cell's slot: clearly there on the background, clearly not a letter.
inline constexpr platform::Color kCellSlot{0.30f, 0.34f, 0.47f, 1};
// The fill of the cells of a wrong answer, for a moment; their dark letters still read.
inline constexpr platform::Color kMissTint{1.0f, 0.45f, 0.42f, 1};

// Type sizes in layout units.
inline constexpr int kTitle = 84;
inline constexpr int kHeading = 64;
inline constexpr int kBody = 48;
inline constexpr int kSmall = 38;
inline constexpr int kKey = 60;

}  // namespace kalameh::Palette
