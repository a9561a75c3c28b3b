// The desktop game in a window of SDL's dummy video driver: presses from the mouse and
// touch land on the element under them, and the keyboard's keys act as a player expects.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/EnvironmentSettings.h"
#include "app/desktop/DesktopGame.h"
#include "backends/sdl/AdOverlay.h"
#include "backends/sdl/SdlWindow.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/RtlText.h"
#include "game/play/TxtBtn.h"
#include "game/play/btns.h"
#include "support/TempFolder.h"

namespace kalameh::test {

using platform::GameObject;
using platform::Vec2;

namespace {

GameObject& Element(platform::Engine& e, GameObject& parent, const std::string& name, Vec2 at) {
  GameObject& o = e.CreateUIObject(name, &parent);
  o.rectTransform()->setAnchoredPosition(at);
  o.rectTransform()->setSizeDelta({200, 200});
  o.AddComponent<platform::Image>();
  o.AddComponent<platform::Button>();
  return o;
}

void BuildScene(platform::Engine& e) {
  GameObject& canvas = e.CreateUIObject("Canvas");
  canvas.AddComponent<platform::Canvas>().setPointerReceiver(true);
  Element(e, canvas, "Play", {-300, 600});
  Element(e, canvas, "Key", {300, 600}).AddComponent<btns>().Character = u'س';
  GameObject& cell = Element(e, canvas, "Cell", {0, -600});
  auto& c = cell.AddComponent<TxtBtn>();
  c.Id = 0;
  auto& label = e.CreateUIObject("Txt", &cell).AddComponent<platform::RtlText>();
  label.setText("م");
  c.Txt1 = label;
}

}  // namespace

class DesktopGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dummy video driver loads no GPU library (the offscreen one loads EGL, which
    // leaks as it unloads).
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);  // no GPU driver here, and none to load
    game = std::make_unique<desktop::DesktopGame>(
        [](platform::SceneManager& scenes) { scenes.registerScene("start", BuildScene); },
        desktop::DesktopPlaces{folder, {}, "http://127.0.0.1:9/"});
    ASSERT_TRUE(game->Open()) << game->error();
    game->engine().LoadSceneImmediately("start");
    game->Frame(1.0 / 60);  // the keys take their buttons in Start
    for (const char* name : {"Play", "Key", "Cell"})
      game->engine()
          .FindPath(std::string("Canvas/") + name)
          ->GetComponent<platform::Button>()
          ->onClick.AddListener([this, name] { pressed.push_back(name); });
  }
  void push(SDL_Event event) {
    SDL_PushEvent(&event);
    game->Frame(1.0 / 60);
  }
  // A click at a canvas point, in a window of its first size (540 x 960 points: half a
  // canvas unit each).
  void click(Vec2 canvas) {
    clickWindowPoint(static_cast<int>((canvas.x + 540) / 2), static_cast<int>((960 - canvas.y) / 2));
  }
  void clickWindowPoint(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  void key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    push(e);
  }
  std::vector<std::string> take() { return std::exchange(pressed, {}); }

  void TearDown() override {
    game.reset();
  }

  TempFolder data{"desktop-game"};
  std::filesystem::path folder = data.path();
  std::unique_ptr<desktop::DesktopGame> game;
  std::vector<std::string> pressed;
};

TEST_F(DesktopGameTest, AMouseClickOrATouchPressesTheElementUnderIt) {
  click({-300, 600});
  click({0, 0});  // nothing there
  EXPECT_EQ(take(), (std::vector<std::string>{"Play"}));
  SDL_Event touch{};
  touch.type = SDL_FINGERDOWN;
  touch.tfinger.x = (300 + 540) / 1080.0f;
  touch.tfinger.y = (960 - 600) / 1920.0f;
  push(touch);
  EXPECT_EQ(take(), (std::vector<std::string>{"Key"}));
}

TEST_F(DesktopGameTest, TypingALetterPressesItsKeyAndBackspaceTheLastFilledCell) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "سز", sizeof(text.text.text));  // no key shows ز: nothing
  push(text);
  game->Frame(1.0 / 60);
  EXPECT_EQ(take(), (std::vector<std::string>{"Key"}));
  key(SDLK_BACKSPACE);
  game->Frame(1.0 / 60);
  EXPECT_EQ(take(), (std::vector<std::string>{"Cell"}));
}

TEST_F(DesktopGameTest, EscapeRunsTheBackActionAndClosingTheWindowQuits) {
  int backs = 0;
  key(SDLK_ESCAPE);  // no back action yet: nothing happens
  game->setBackAction([&] { ++backs; });
  key(SDLK_ESCAPE);
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(game->engine().quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_TRUE(game->engine().quitRequested());
}

TEST_F(DesktopGameTest, TheWindowShowsTheCanvasScaledToFitWithBarsBesideIt) {
  auto& image = *game->engine().FindPath("Canvas/Play")->GetComponent<platform::Image>();
  image.setColor({1, 0, 0, 1});
  // A band across the canvas's left edge: only its part on the canvas shows.
  GameObject& edge = Element(game->engine(), *game->engine().FindPath("Canvas"), "Edge", {-540, 0});
  edge.GetComponent<platform::Image>()->setColor({0, 1, 0, 1});
  game->engine().system<platform::Screen>().setBackdrop({0, 0, 1, 1});
  SDL_SetWindowSize(game->window()->window(), 1080, 960);  // wider: bars at the sides
  game->Frame(1.0 / 60);
  platform::sdl::Viewport v = game->window()->viewport();
  ASSERT_EQ(v.pixelWidth(), 1080);
  EXPECT_FLOAT_EQ(v.left(), 270);
  Vec2 play = v.toPixels({-300, 600});
  EXPECT_EQ(game->window()->PixelAt(static_cast<int>(play.x), static_cast<int>(play.y)), 0xFF0000);
  EXPECT_EQ(game->window()->PixelAt(100, 480), 0x0000FF);  // a bar: the backdrop
  EXPECT_EQ(game->window()->PixelAt(268, 480), 0x0000FF) << "the band reaches into the bar";
  EXPECT_EQ(game->window()->PixelAt(272, 480), 0x00FF00) << "the band on the canvas";
  // A click lands on the element where it is drawn now.
  clickWindowPoint(static_cast<int>(play.x), static_cast<int>(play.y));
  EXPECT_EQ(take(), (std::vector<std::string>{"Play"}));
}

TEST_F(DesktopGameTest, AShownAdPanelTakesPressesBeforeTheGame) {
  int closes = 0;
  game->adOverlay().ShowPanel({"Test ad", "",
                               [&] {
                                 ++closes;
                                 game->adOverlay().HidePanel();
                               },
                               nullptr});
  click({-300, 600});
  EXPECT_TRUE(take().empty());
  click(platform::sdl::AdOverlay::CloseBox({}).centre);
  EXPECT_EQ(closes, 1);
  click({-300, 600});
  EXPECT_EQ(take(), (std::vector<std::string>{"Play"}));
}

// The game reads its settings once at its start; a desktop session's display must still
// be seen after that, or the game refuses every real desktop as "no display".
TEST(DesktopGameDisplayTest, ADisplayOfTheSessionIsSeenAfterTheSettingsAreRead) {
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  for (const char* name : names) {
    const char* value = std::getenv(name);
    saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    unsetenv(name);
  }
  struct Case {
    const char* variable;  // set before the settings are read; nullptr: none
    bool noDisplay;
  };
  for (const Case& c : {Case{nullptr, true}, Case{"DISPLAY", false}, Case{"WAYLAND_DISPLAY", false}}) {
    if (c.variable) setenv(c.variable, ":0", 1);
    EnvironmentSettings::ReadOnce();
    EXPECT_EQ(desktop::DesktopGame::NoDisplay(), c.noDisplay) << (c.variable ? c.variable : "nothing set");
    if (c.variable) unsetenv(c.variable);
  }
  platform::Settings::Thaw();
  for (const auto& [name, value] : saved)
    if (value) setenv(name.c_str(), value->c_str(), 1);
}

}  // namespace kalameh::test
