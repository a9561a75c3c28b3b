// Image files come from the pictures folder only, and draw stretched over their rectangle.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "DrawingFixture.h"
#include "backends/sdl/PictureFiles.h"
#include "support/TempFolder.h"

namespace kalameh::test {

using platform::sdl::PictureFiles;

TEST(PictureFilesTest, NamesThatLeaveThePicturesFolderAreRefused) {
  struct Case {
    const char* name;
    bool safe;
  };
  // The last name goes down one folder and up two, so it ends above the pictures folder even
  // though it starts inside it.
  const Case cases[] = {{"coin.png", true},     {"menu/coin.png", true},  {"", false},
                        {"/etc/passwd", false}, {"../secret.png", false}, {"menu/../../x.png", false}};
  for (const Case& c : cases) EXPECT_EQ(PictureFiles::IsSafeName(c.name), c.safe) << c.name;
}

class PictureDrawingTest : public DrawingFixture {};

TEST_F(PictureDrawingTest, AnImageFileDrawsStretchedAndTintedAndAMissingOneDrawsNothing) {
  TempFolder pictures{"pictures"};
  const std::filesystem::path& folder = pictures.path();
  SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888);
  ASSERT_NE(green, nullptr);
  SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(green, (folder / "green.png").string().c_str()), 0);
  SDL_FreeSurface(green);

  // The fixture's renderer reads from the default folder; a fresh one reads from ours.
  setenv("KALAMEH_PICTURE_DIR", folder.string().c_str(), 1);
  // The folder has to be picked up while this renderer is constructed, because the variable is
  // cleared again before anything is drawn.
  platform::sdl::OffscreenRenderer reading;
  unsetenv("KALAMEH_PICTURE_DIR");
  // The missing picture is checked against kBackground, so this renderer needs that backdrop set
  // by hand.
  reading.scene().setBackground({10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 1});
  image("Stretched", {1, 1, 1, 1}, {-200, 0}, {300, 100}).setPicture(platform::Picture::File("green.png"));
  image("Tinted", {1, 0, 0, 1}, {200, 0}, {100, 100}).setPicture(platform::Picture::File("green.png"));
  image("Missing", {1, 1, 1, 1}, {0, 500}).setPicture(platform::Picture::File("nowhere.png"));
  reading.Render(engine);
  auto px = [&](platform::Vec2 p) {
    // The size given here must match the renderer's own, or the probes read the wrong pixels.
    platform::Vec2 q = platform::sdl::Viewport(540, 960).toPixels(p);
    return reading.pixel(static_cast<int>(q.x), static_cast<int>(q.y));
  };
  // The box spans x -350 to -50. Fitted keeping its square shape, the picture would span only -250
  // to -150 and leave -340 as backdrop.
  EXPECT_TRUE(Near(px({-200 - 140, 0}), {0, 255, 0, 255})) << px({-340, 0});  // stretched to its width
  // The tint multiplies each channel: green (0, 255, 0) times red (1, 0, 0) gives opaque black.
  EXPECT_TRUE(Near(px({200, 0}), {0, 0, 0, 255})) << px({200, 0});            // green tinted red
  EXPECT_TRUE(Near(px({0, 500}), kBackground)) << px({0, 500});
}

}  // namespace kalameh::test
