// The runner's `screenshot` draws the current frame offscreen into a 540 x 960 PNG.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/ScriptRun.h"
#include "support/TempFolder.h"

namespace kalameh::test {

namespace {
// Runs scripts over a scene with one red square and checks the PNG that `screenshot` writes, or
// how the run stops when it cannot write one. The canvas is twice the picture's size each way, so
// the square's centre at (-270, 480) lands on pixel ((540 - 270) / 2, (960 - 480) / 2) = (135,
// 240). In the failing runs a `dump` follows the bad line, and the empty output shows that it was
// not reached.
void BuildRedSquare(platform::Engine& e) {
  platform::GameObject& canvas = e.CreateUIObject("Canvas");
  canvas.AddComponent<platform::Canvas>();
  platform::GameObject& square = e.CreateUIObject("Square", &canvas);
  square.rectTransform()->setAnchoredPosition({-270, 480});  // centre of the top-left quarter
  square.rectTransform()->setSizeDelta({300, 300});
  square.AddComponent<platform::Image>().setColor({1, 0, 0, 1});
}
}  // namespace

class HeadlessRunnerScreenshotTest : public ::testing::Test {
 protected:
  int run(const std::string& script) {
    last = ScriptRun(ScriptRun::OneScene(BuildRedSquare)).run(script);
    return last.exitCode;
  }
  ScriptRun::Result last;
  TempFolder shots{"screenshot"};
  std::filesystem::path folder = shots.path();
};

TEST_F(HeadlessRunnerScreenshotTest, WritesTheCurrentFrameAsA540By960Png) {
  const auto file = folder / "shot.png";
  ASSERT_EQ(run("frames 1\nscreenshot " + file.string() + "\n"), 0) << last.err;
  SDL_Surface* shot = IMG_Load(file.string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 540);
  EXPECT_EQ(shot->h, 960);
  // The loaded surface may have any pixel format; this one has four bytes to a pixel, which the
  // Uint32 indexing below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ABGR8888, 0);
  ASSERT_NE(rgba, nullptr);
  // The pitch is in bytes and may include padding, so a quarter of it, not the width, is the step
  // from row to row.
  auto px = [&](int x, int y) { return static_cast<const Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x]; };
  Uint8 r, g, b, a;
  SDL_GetRGBA(px(135, 240), rgba->format, &r, &g, &b, &a);  // the square's centre
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({255, 0, 0}));
  // Well outside the square, whose 300 canvas units cover pixels 60 to 210 across and 165 to 315
  // down.
  SDL_GetRGBA(px(400, 700), rgba->format, &r, &g, &b, &a);
  EXPECT_LT(r, 100);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

TEST_F(HeadlessRunnerScreenshotTest, AFileThatCannotBeWrittenStopsTheRunNamingTheLine) {
  EXPECT_EQ(run("frames 1\nscreenshot /nonexistent-folder/shot.png\ndump\n"), 2);
  EXPECT_NE(last.err.find("line 2: cannot write /nonexistent-folder/shot.png"), std::string::npos) << last.err;
  EXPECT_EQ(last.out, "");
}

TEST_F(HeadlessRunnerScreenshotTest, AFileThatCannotBeWrittenWholeStopsTheRunNamingTheLine) {
  // /dev/full opens like any file and fails every write: a full disk.
  ASSERT_TRUE(std::filesystem::exists("/dev/full"));
  EXPECT_EQ(run("frames 1\n\nscreenshot /dev/full\ndump\n"), 2);
  EXPECT_NE(last.err.find("line 3: cannot write /dev/full: No space left on device"), std::string::npos) << last.err;
  EXPECT_EQ(last.out, "");
}

}  // namespace kalameh::test
