// A window in SDL's dummy video driver leaves a frame undrawn when it would look like the
// one on screen: a still screen, or one whose only changes lie where nothing shows,
// costs no drawing, however long it stays; a change that shows is drawn at the next
// frame, and so is the screen after a window event or when told it is out of date.

#include "backends/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "backends/sdl/EmojiSource.h"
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
    const std::uint64_t before = draws();
    c.change();
    window->Present(engine);
    EXPECT_EQ(draws() - before, c.draws ? 1u : 0u) << c.what;
  }
  EXPECT_EQ(window->framesDrawn() + window->framesKept(), static_cast<long>(cases.size() + 1));
}

// Seconds of a still screen, at a frame every 16 ms, make no draw call at all.
TEST_F(SdlWindowTest, AStillScreenStaysUndrawnForSeconds) {
  window->Present(engine);
  const std::uint64_t before = draws();
  const auto start = std::chrono::steady_clock::now();
  long frames = 0;
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(2500)) {
    SDL_PumpEvents();
    window->Present(engine);
    ++frames;
    SDL_Delay(16);
  }
  EXPECT_EQ(draws() - before, 0u) << "over " << frames << " frames";
  EXPECT_EQ(window->framesKept(), frames);
}

TEST_F(SdlWindowTest, AWindowEventOrAnInvalidationDrawsTheStillScreenOnce) {
  auto windowEvent = [](Uint8 which) {
    return [which] {
      SDL_Event event{};
      event.type = SDL_WINDOWEVENT;
      event.window.event = which;
      SDL_PushEvent(&event);
    };
  };
  struct Case {
    const char* what;
    std::function<void()> happen;
  };
  const std::vector<Case> cases = {
      {"exposed", windowEvent(SDL_WINDOWEVENT_EXPOSED)},
      {"resized", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)},
      {"shown again", windowEvent(SDL_WINDOWEVENT_SHOWN)},
      {"restored", windowEvent(SDL_WINDOWEVENT_RESTORED)},
      {"targets lost",
       [] {
         SDL_Event event{};
         event.type = SDL_RENDER_TARGETS_RESET;
         SDL_PushEvent(&event);
       }},
      {"told it is out of date", [this] { window->Invalidate(); }},
  };
  window->Present(engine);
  for (const Case& c : cases) {
    const std::uint64_t before = draws();
    c.happen();
    window->Present(engine);
    window->Present(engine);
    EXPECT_EQ(draws() - before, 1u) << c.what;
  }
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// A picture on its way when its frame is drawn shows the moment it comes, on a screen that
// is otherwise still: each frame draws while it waits, the frame it comes draws it, and
// then the screen stays undrawn again.
TEST_F(SdlWindowTest, AStillScreenDrawsUntilAPictureOnItsWayHasCome) {
  class Arriving final : public platform::sdl::EmojiSource {
   public:
    bool here = false;
    bool ready(const std::string&) override { return here; }
    SDL_Surface* load(const std::string&, int) override {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
      if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 0, 0, 255));
      return s;
    }
  } pictures;
  window->scene().setEmojiSource(&pictures);
  shown->setPicture(platform::Picture::Emoji("🍎"));
  window->Present(engine);
  std::uint64_t before = draws();
  for (int i = 0; i < 3; ++i) window->Present(engine);
  EXPECT_EQ(draws() - before, 3u) << "while the picture is on its way";
  pictures.here = true;
  before = draws();
  for (int i = 0; i < 3; ++i) window->Present(engine);
  EXPECT_EQ(draws() - before, 1u) << "once it has come";
  window->scene().setEmojiSource(nullptr);
}

}  // namespace
}  // namespace kalameh::test
