/*
 * Supplies the shared steps of a drawing test. SetUp prepares the renderer and canvas, a test adds
 * elements or images, calls render(), then reads pixels with at() and compares them with Near(). A
 * change to the scene needs another render() before at() can show it.
 */
#pragma once
// A fresh engine with a canvas and an offscreen 540 x 960 picture (half the canvas's
// units per pixel), for checking what the renderer draws where.

#include <cmath>
#include <ostream>
#include <string>

#include "platform/object/Engine.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "backends/sdl/SceneRenderer.h"
#include "backends/sdl/Viewport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

class DrawingFixture : public EngineFixture {
 public:
  using Rgba = platform::sdl::OffscreenRenderer::Rgba;
  static constexpr Rgba kBackground{10, 20, 30, 255};

 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so nothing draws with a renderer that
    // did not start.
    ASSERT_TRUE(renderer.ok()) << renderer.error();
    // The same colour as kBackground, in fractions of 255; change both together.
    renderer.scene().setBackground({10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1});
    root = &engine.CreateUIObject("Canvas");
    root->AddComponent<platform::Canvas>().setPointerReceiver(true);
  }

  platform::GameObject& element(const std::string& name, platform::GameObject* parent, platform::Vec2 at,
                                platform::Vec2 size) {
    // A null parent puts the element directly under the canvas that SetUp made.
    platform::GameObject& o = engine.CreateUIObject(name, parent ? parent : root);
    o.rectTransform()->setAnchoredPosition(at);
    o.rectTransform()->setSizeDelta(size);
    return o;
  }
  platform::Image& image(const std::string& name, platform::Color color, platform::Vec2 at,
                         platform::Vec2 size = {200, 200}, platform::GameObject* parent = nullptr) {
    platform::Image& i = element(name, parent, at, size).AddComponent<platform::Image>();
    i.setColor(color);
    return i;
  }

  void render() { renderer.Render(engine); }
  // The pixel where a canvas point is drawn.
  Rgba at(platform::Vec2 canvasPoint) const {
    // The canvas origin is the centre, with y upwards: {-500, 0} gives x = (540 - 500) / 2 = 20
    // and y = 480.
    platform::Vec2 px = platform::sdl::Viewport(renderer.width(), renderer.height()).toPixels(canvasPoint);
    return renderer.pixel(static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)));
  }
  // Alpha is not compared, and the tolerance is inclusive: 13 matches 10, 14 does not.
  static bool Near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }

  platform::sdl::OffscreenRenderer renderer;
  platform::GameObject* root = nullptr;
};

}  // namespace kalameh::test

namespace platform::sdl {
// Sits in the colour type's namespace so gtest finds it by argument-dependent lookup.
inline std::ostream& operator<<(std::ostream& os, OffscreenRenderer::Rgba c) {
  return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace platform::sdl
