#pragma once
// OffscreenRenderer: draws the interface tree with SDL's software renderer into a
// picture in memory — no window, no display — and writes it as a PNG (SDL2_image).
// The headless runner's screenshots and the drawing tests use it.
//
// Not thread-safe; use it on the thread that runs the engine, between frames.

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Engine;
}

namespace platform::sdl {

class SceneRenderer;

class OffscreenRenderer {
 public:
  static constexpr int kWidth = 540, kHeight = 960;

  struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba, Rgba) = default;
  };

  explicit OffscreenRenderer(int width = kWidth, int height = kHeight);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // False (with error()) when SDL could not make the picture or its renderer.
  bool ok() const;
  const std::string& error() const;

  // Draws the engine's current tree into the picture.
  void Render(const Engine& engine);
  // The colour at a pixel of the last Render (transparent black outside the picture).
  Rgba pixel(int x, int y) const;
  // Writes the picture as a PNG; false with the reason in `why` when it cannot.
  bool SavePng(const std::string& path, std::string& why) const;
  int width() const;
  int height() const;

  SceneRenderer& scene();
  // From now on only this rectangle of the picture is painted (the whole one again with
  // a width or height of 0). The benchmark's way to time the drawing work without the
  // software rasterizer, which a phone's GPU replaces.
  void limitPaintingTo(int x, int y, int width, int height);

  // Draws the engine's tree and writes it to path in one go: a 540 x 960 PNG.
  static bool Screenshot(const Engine& engine, const std::string& path, std::string& why);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform::sdl
