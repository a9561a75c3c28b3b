#pragma once
// Screen: the part of the canvas the player sees, in layout units. The canvas is always
// 1080 units across; on a screen taller than 9:16 it grows in height with the screen
// (never below the 1920 the layout is made for), and the strips that a notch or a
// rounded corner covers are the safe-area insets at its top and bottom.
//
// Reach it with engine.system<Screen>(). Every root canvas takes the screen's size and
// insets as it wakes and again whenever they change, and its elements anchored to an
// edge follow (see RectTransform).

#include <optional>

#include "platform/object/Engine.h"
#include "platform/object/Vec.h"
#include "platform/ui/Color.h"

namespace platform {

class RectTransform;

class Screen final : public EngineSystem {
 public:
  static constexpr Vec2 kLayoutSize{1080, 1920};

  explicit Screen(Engine& engine) : engine_(engine) {}

  Vec2 size() const { return size_; }
  float insetTop() const { return insetTop_; }
  float insetBottom() const { return insetBottom_; }
  // The visible top and bottom edges, in canvas units (origin at the centre, y up).
  float top() const { return size_.y / 2; }
  float bottom() const { return -size_.y / 2; }

  // Sets what is seen (a height under the layout's counts as the layout's) and lays out
  // every root canvas again.
  void set(Vec2 size, float insetTop = 0, float insetBottom = 0);
  // Gives a root canvas's rectangle the screen's size and insets.
  void fit(RectTransform& canvasRect) const;
  // The colour of what lies beside the canvas where a screen wider than 9:16 shows it
  // whole (the scene's background, so the sides read as part of it); none until a scene
  // says, and then the window's own.
  void setBackdrop(Color color) { backdrop_ = color; }
  std::optional<Color> backdrop() const { return backdrop_; }

 private:
  Engine& engine_;
  Vec2 size_ = kLayoutSize;
  float insetTop_ = 0, insetBottom_ = 0;
  std::optional<Color> backdrop_;
};

}  // namespace platform
