#pragma once
// RoundedBoxTexture: the small picture a rounded box is drawn from, nine-slice fashion —
// a rounded rectangle white with its coverage as alpha, tinted when drawn. Its four
// corner cells are drawn as they are, its middle two columns and rows stretch along the
// box's edges and its centre fills the inside, so a box of any size costs about what a
// rectangle costs.
//
// The picture is made for a corner radius in pixels and for where the box's edges fall
// inside their outermost pixels (the margin, from that pixel's outer side), both in
// eighths of a pixel: a box placed on the pixel grid takes its corners from the shape
// whose edges fall where its own do, so its edges keep their sub-pixel place. Layout along
// each axis (cornerX() = K): columns [0, K) the left corner, [K, K + 2) the straight
// middle, [K + 2, 2K + 2) the right corner; the shape's edges lie margin/4 pixels inside
// the picture's sides, and the two middle columns have the straight edges' profile (rows
// likewise).

#include <string>

struct SDL_Surface;

namespace platform::sdl {

class RoundedBoxTexture {
 public:
  static constexpr int kSteps = 8;  // parts of a pixel the radius and margins are kept to

  // In eighths of a pixel; margins from 0 to kSteps.
  RoundedBoxTexture(int radiusX, int radiusY, int marginX, int marginY);
  // A radius in pixels (negative: none) and margins (0 to 1 pixel) rounded to eighths.
  static RoundedBoxTexture Nearest(float radiusX, float radiusY, float marginX, float marginY);

  int radiusX() const { return radiusX_; }
  int radiusY() const { return radiusY_; }
  int marginX() const { return marginX_; }
  int marginY() const { return marginY_; }
  // The corner cells' size in pixels: enough to hold the margin and the whole arc, and at
  // least one pixel, so a square corner has its own pixel too.
  int cornerX() const { return CornerCells(marginX_, radiusX_); }
  int cornerY() const { return CornerCells(marginY_, radiusY_); }
  int width() const { return 2 * cornerX() + 2; }
  int height() const { return 2 * cornerY() + 2; }

  // Appends what tells this picture from every other to a cache key.
  void appendKey(std::string& key) const;
  // The picture, white with the share of each pixel the shape covers as its alpha; the
  // caller owns it. nullptr when SDL cannot make it.
  SDL_Surface* Bake() const;
  // The share of the pixel (x, y) of the picture the shape covers, from 0 to 1.
  float coverage(int x, int y) const;

 private:
  static int CornerCells(int margin, int radius);
  // Whether a point of the picture's top-left quarter (in pixels) lies inside the shape.
  bool insideCorner(float x, float y) const;
  float quarterCoverage(int x, int y) const;  // a pixel of the top-left quarter

  int radiusX_, radiusY_, marginX_, marginY_;
};

}  // namespace platform::sdl
