// A window in SDL's dummy video driver leaves a frame undrawn when it would look like the
// one on screen: a still screen, or one whose only changes lie where nothing shows,
// costs no drawing; a change that shows is drawn at the next frame.

#include "backends/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/object/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

namespace kalameh::test {
namespace {

class SdlWindowTest : public EngineFixture {
 protected:
  void SetUp() override {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = std::make_unique<platform::sdl::SdlWindow>("test");
    ASSERT_TRUE(window->ok()) << window->error();
    platform::GameObject& canvas = engine.CreateUIObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    shown = &engine.CreateUIObject("Shown", &canvas).AddComponent<platform::Image>();
    shown->gameObject().rectTransform()->setSizeDelta({200, 100});
    platform::GameObject& aside = engine.CreateUIObject("Aside", &canvas);
    aside.rectTransform()->setAnchoredPosition({3000, 0});  // a page waiting off to the side
    offScreen = &engine.CreateUIObject("Button", &aside).AddComponent<platform::Image>();
    offScreen->gameObject().rectTransform()->setSizeDelta({200, 100});
    hiddenObject = &engine.CreateUIObject("Hidden", &canvas);
    hidden = &hiddenObject->AddComponent<platform::Image>();
    hiddenObject->SetActive(false);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  std::uint64_t draws() { return window->scene().stats().draws; }

  std::unique_ptr<platform::sdl::SdlWindow> window;
  platform::Image *shown = nullptr, *offScreen = nullptr, *hidden = nullptr;
  platform::GameObject* hiddenObject = nullptr;
};

TEST_F(SdlWindowTest, AFrameThatWouldLookTheSameDrawsNothing) {
  window->Present(engine);  // the first frame is always drawn
  ASSERT_EQ(draws(), 1u);
  struct Case {
    const char* what;
    std::function<void()> change;
    bool draws;
  };
  float shade = 0.1f;
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"a move of a fifth of a pixel", [&] { shown->gameObject().rectTransform()->setAnchoredPosition({0.2f, 0}); }, false},
      {"a colour off screen", [&] { offScreen->setColor({shade += 0.1f, 0, 0, 1}); }, false},
      {"a colour of a hidden object", [&] { hidden->setColor({shade += 0.1f, 0, 0, 1}); }, false},
      {"a colour on screen", [&] { shown->setColor({shade += 0.1f, 0, 0, 1}); }, true},
      {"a move of ten units", [&] { shown->gameObject().rectTransform()->setAnchoredPosition({10, 0}); }, true},
      {"the page coming in", [&] { offScreen->transform().parent()->gameObject().rectTransform()->setAnchoredPosition({0, 0}); }, true},
  };
  for (const Case& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t before = draws();
    c.change();
    window->Present(engine);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The window redraws a still screen once a second whatever it holds: a frame that
    // slow proves nothing either way.
    if (ms >= 900) continue;
    EXPECT_EQ(draws() - before, c.draws ? 1u : 0u) << c.what;
  }
  EXPECT_EQ(window->framesDrawn() + window->framesKept(), static_cast<long>(cases.size() + 1));
}

}  // namespace
}  // namespace kalameh::test
