#pragma once
// LevelScene: the builder of the level pages "level", "level2" and "level3" — pages of
// 21 level buttons (7 rows of 3) sliding in one container, a page controller, next and
// previous controls with the "page k of n" line between them, and the way back to the menu.

#include <string>

#include "platform/object/Engine.h"

namespace kalameh {

class LevelScene {
 public:
  struct Category {
    int number;           // 1, 2 or 3
    int buttons;          // 513, 174, 160
    int pages;            // 25, 9, 8
    std::string title;    // the page's heading
  };
  static Category ForCategory(int category);
  static void Build(platform::Engine& engine, int category);
};

}  // namespace kalameh
