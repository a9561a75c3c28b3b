// The renderer draws the interface tree: colours where images and buttons stand,
// through world position, rotation and scale, in draw order, with rounded corners.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "DrawingFixture.h"
#include "backends/sdl/SdlFonts.h"
#include "backends/sdl/TextRasterizer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RtlText.h"
#include "platform/ui/Text.h"

namespace kalameh::test {

using platform::Color;
using platform::Vec2;

namespace {
constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1}, kWhite{1, 1, 1, 1};
constexpr DrawingFixture::Rgba kRedPx{255, 0, 0, 255}, kBluePx{0, 0, 255, 255}, kGreenPx{0, 255, 0, 255},
    kYellowPx{255, 255, 0, 255}, kWhitePx{255, 255, 255, 255};
}  // namespace

class SceneRendererTest : public DrawingFixture {};

TEST_F(SceneRendererTest, ImagesAndButtonsShowTheirColoursWhereTheyStandWithRotatedAndScaledChildren) {
  image("Picture", kRed, {-300, 500});
  image("Play", kBlue, {300, 500}).gameObject().AddComponent<platform::Button>();
  // A square turned 45 degrees reaches further up than wide, and loses its corners.
  platform::Image& turned = image("Turned", kGreen, {-300, -300});
  turned.transform().setLocalRotationZ(45);
  // A child of 100 x 100 at scale 2 covers 200 x 200.
  platform::GameObject& holder = element("Holder", nullptr, {300, -300}, {10, 10});
  image("Grown", kYellow, {0, 0}, {100, 100}, &holder).transform().setLocalScale({2, 2, 1});
  // A child of the turned square sits along its turned x axis.
  image("Along", kWhite, {150, 0}, {20, 20}, &turned.gameObject());
  render();

  struct Probe {
    const char* what;
    Vec2 point;
    DrawingFixture::Rgba expected;
  };
  const Probe probes[] = {
      {"image centre", {-300, 500}, kRedPx},
      {"button centre", {300, 500}, kBluePx},
      {"between them", {0, 500}, kBackground},
      {"turned square, above its half height", {-300, -300 + 115}, kGreenPx},
      {"turned square, where its corner was", {-300 + 85, -300 + 85}, kBackground},
      {"grown child, beyond its own half size", {300 + 85, -300}, kYellowPx},
      {"grown child, beyond its grown size", {300 + 115, -300}, kBackground},
      {"child along the turned axis", {-300 + 106, -300 + 106}, kWhitePx},
  };
  for (const Probe& p : probes) EXPECT_TRUE(Near(at(p.point), p.expected)) << p.what << ": " << at(p.point);
}

TEST_F(SceneRendererTest, PlainRectanglesHaveRoundedCornersButFullWidthBackdropsStaySquare) {
  image("Panel", kRed, {0, 300}, {400, 200});
  image("Strip", kBlue, {0, -600}, {1080, 100});
  render();
  EXPECT_TRUE(Near(at({-190, 300}), kRedPx));                        // inside, by the side
  EXPECT_TRUE(Near(at({-197, 397}), kBackground));                   // the corner is cut
  EXPECT_TRUE(Near(at({-538, -553}), kBluePx)) << at({-538, -553});  // the strip's corner
}

TEST_F(SceneRendererTest, HiddenObjectsAndDisabledImagesDrawNothingAndHigherCanvasesDrawAbove) {
  image("Hidden", kRed, {-300, 0}).gameObject().SetActive(false);
  image("Off", kRed, {300, 0}).setEnabled(false);
  // Built first, but its canvas sorts above the later square.
  platform::GameObject& popup = element("Popup", nullptr, {0, 600}, {200, 200});
  auto& canvas = popup.AddComponent<platform::Canvas>();
  canvas.setOverrideSorting(true);
  canvas.setSortingOrder(5);
  image("Over", kGreen, {0, 0}, {200, 200}, &popup);
  image("Under", kBlue, {0, 600});
  render();
  EXPECT_TRUE(Near(at({-300, 0}), kBackground));
  EXPECT_TRUE(Near(at({300, 0}), kBackground));
  EXPECT_TRUE(Near(at({0, 600}), kGreenPx)) << at({0, 600});
}

TEST_F(SceneRendererTest, AnImageTintsAndBlendsByItsColourAndAlpha) {
  image("Under", kWhite, {0, 0}, {300, 300});
  image("Glass", {0, 0, 0, 0.5f}, {0, 0}, {300, 300});
  render();
  EXPECT_TRUE(Near(at({0, 0}), {128, 128, 128, 255}, 2)) << at({0, 0});
}

TEST_F(SceneRendererTest, AnEmojiPictureDrawsInItsOwnColoursFittedToItsRectangle) {
  image("Square", kWhite, {0, 0}, {400, 200}).setPicture(platform::Picture::Emoji("🟥"));
  render();
  Rgba centre = at({0, 0});
  EXPECT_GT(centre.r, 180) << centre;
  EXPECT_LT(centre.g, 90) << centre;
  // Fitted keeping its shape: 200 x 200 in the middle, nothing out at the sides.
  EXPECT_TRUE(Near(at({-180, 0}), kBackground)) << at({-180, 0});
}

// Over a backdrop of the emoji's own darkest colour, drawn as large as the question frame
// draws it (over three screen pixels a picture pixel), a straight blend never goes below
// the backdrop: every pixel mixes two colours no darker than it. A premultiplied edge
// blended as straight, or one filtered with the black of the clear pixels beside it,
// leaves a dark rim.
TEST_F(SceneRendererTest, AnEmojiBlendsIntoABackdropWithoutADarkRim) {
  platform::sdl::SdlFonts fonts;
  SDL_Surface* raw = platform::sdl::TextRasterizer(fonts).RenderEmoji("⬜");
  ASSERT_NE(raw, nullptr);
  int darkest = 255;
  for (int y = 0; y < raw->h; ++y)
    for (int x = 0; x < raw->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(static_cast<const Uint32*>(raw->pixels)[y * raw->pitch / 4 + x], raw->format, &r, &g, &b, &a);
      if (a == 255) darkest = std::min({darkest, int(r), int(g), int(b)});
    }
  const int pictureWidth = raw->w;
  SDL_FreeSurface(raw);
  const float grey = darkest / 255.0f;
  image("Backdrop", {grey, grey, grey, 1}, {0, 0}, {1000, 1000});
  const float side = 900;
  image("Square", kWhite, {0, 0}, {side, side}).setPicture(platform::Picture::Emoji("⬜"));
  render();
  const platform::sdl::Viewport view(renderer.width(), renderer.height());
  ASSERT_GT(view.toPixels({side, 0}).x - view.toPixels({0, 0}).x, 3 * pictureWidth / 2);
  const Vec2 from = view.toPixels({-side / 2, side / 2}), to = view.toPixels({side / 2, -side / 2});
  int darkened = 0, seen = 0;
  Rgba darkestSeen{255, 255, 255, 255};
  for (int y = static_cast<int>(from.y); y <= static_cast<int>(to.y); ++y)
    for (int x = static_cast<int>(from.x); x <= static_cast<int>(to.x); ++x) {
      const Rgba c = renderer.pixel(x, y);
      ++seen;
      if (std::min({c.r, c.g, c.b}) < darkest - 4) ++darkened;
      if (c.r + c.g + c.b < darkestSeen.r + darkestSeen.g + darkestSeen.b) darkestSeen = c;
    }
  EXPECT_GT(seen, 100000);
  EXPECT_EQ(darkened, 0) << "darkest " << darkestSeen << " on a backdrop of grey " << darkest;
}

TEST_F(SceneRendererTest, TextsDrawInTheirColourInsideTheirBoxAndLongOnesShrinkToFit) {
  image("Paper", kWhite, {0, 0}, {1000, 600});
  auto& label = element("Title", nullptr, {0, 100}, {600, 120}).AddComponent<platform::RtlText>();
  label.setText("مرحله ۱۲");
  label.setColor(kRed);
  label.setFontSize(80);
  auto& longLine = element("Long", nullptr, {0, -150}, {300, 120}).AddComponent<platform::Text>();
  longLine.setText(std::string(16, 'W'));
  longLine.setColor(kBlue);
  render();
  if (const char* keep = std::getenv("KALAMEH_KEEP_DRAWING")) {
    std::string why;
    renderer.SavePng(keep, why);
  }
  auto count = [&](Vec2 from, Vec2 to, auto isInk) {
    int n = 0;
    for (float y = from.y; y <= to.y; y += 2)
      for (float x = from.x; x <= to.x; x += 2) n += isInk(at({x, y}));
    return n;
  };
  auto reddish = [](Rgba c) { return c.r > 200 && c.g < 150 && c.b < 150; };
  auto bluish = [](Rgba c) { return c.r < 200 && c.b > c.r + 40; };
  EXPECT_GT(count({-300, 40}, {300, 160}, reddish), 200);
  EXPECT_EQ(count({-500, 170}, {500, 290}, reddish), 0);  // nothing above the label's line
  EXPECT_GT(count({-150, -210}, {150, -90}, bluish), 50);
  EXPECT_EQ(count({-500, -210}, {-160, -90}, bluish), 0);  // kept inside its 300 units
}

TEST_F(SceneRendererTest, ALongSentenceWrapsInsideItsBoxOnSeveralLines) {
  image("Paper", kWhite, {0, 0}, {1000, 800});
  auto& label = element("Story", nullptr, {0, 0}, {400, 400}).AddComponent<platform::RtlText>();
  label.setText("این یک جمله بلند فارسی است که باید شکسته شود");
  label.setFontSize(48);
  render();
  if (const char* keep = std::getenv("KALAMEH_KEEP_WRAPPED")) {
    std::string why;
    renderer.SavePng(keep, why);
  }
  auto inkInRow = [&](float y, float fromX, float toX) {
    int n = 0;
    for (float x = fromX; x <= toX; x += 2) n += at({x, y}).r < 128;
    return n;
  };
  int inkedRows = 0, inkOutside = 0;
  for (float y = -200; y <= 200; y += 4) inkedRows += inkInRow(y, -200, 200) > 0;
  for (float y = -200; y <= 200; y += 4) inkOutside += inkInRow(y, -480, -210) + inkInRow(y, 210, 480);
  EXPECT_EQ(inkOutside, 0);
  EXPECT_GT(inkedRows, 30);  // several lines' worth of rows, not one line of 48 units
}

TEST_F(SceneRendererTest, ARawImageWithNoPictureDrawsNothing) {
  element("View", nullptr, {0, 0}, {300, 300}).AddComponent<platform::RawImage>();
  render();
  EXPECT_TRUE(Near(at({0, 0}), kBackground));
}

TEST_F(SceneRendererTest, SubtreesWhollyOffScreenAreSkippedAndDrawnAgainWhenTheyOrAPartComeBack) {
  // A strip of pages, page 0 on screen and the others well beyond its right edge.
  constexpr float kStep = 1300;
  platform::GameObject& strip = element("Strip", nullptr, {0, 0}, {1080, 1600});
  std::vector<platform::GameObject*> pages;
  for (int p = 0; p < 6; ++p) {
    platform::GameObject& page = element("Page " + std::to_string(p), &strip, {kStep * p, 0}, {1080, 1600});
    for (int i = 0; i < 10; ++i) image("Tile", kBlue, {-400.0f + 90 * i, 0}, {80, 80}, &page);
    pages.push_back(&page);
  }
  // An element far outside its small, off-screen parent: the parent's own box is not enough.
  platform::GameObject& anchor = element("Anchor", nullptr, {2000, 0}, {10, 10});
  image("Reach", kRed, {-2000, 700}, {100, 100}, &anchor);
  render();
  auto stats = renderer.scene().stats();
  EXPECT_EQ(stats.subtreesCulled, 5u);  // pages 1 to 5, each skipped whole
  EXPECT_TRUE(Near(at({-400, 0}), kBluePx));
  EXPECT_TRUE(Near(at({0, 700}), kRedPx)) << at({0, 700});
  const std::size_t drawn = stats.objectsDrawn;

  // The strip swept one page on: page 1 shows, page 0 is skipped.
  strip.rectTransform()->setAnchoredPosition({-kStep, 0});
  render();
  EXPECT_EQ(renderer.scene().stats().subtreesCulled, 5u);
  EXPECT_EQ(renderer.scene().stats().objectsDrawn, drawn);
  EXPECT_TRUE(Near(at({-400, 0}), kBluePx));
  // One tile of page 3 moved into view by itself: page 3 is walked, its nine other tiles
  // skipped one by one.
  pages[3]->child(0).rectTransform()->setAnchoredPosition({-2 * kStep, -500});
  render();
  EXPECT_EQ(renderer.scene().stats().subtreesCulled, 4u + 9u);
  EXPECT_TRUE(Near(at({0, -500}), kBluePx)) << at({0, -500});
  // Page 2 grown three times about its centre reaches over the screen's right half.
  EXPECT_TRUE(Near(at({100, 100}), kBackground));
  pages[2]->transform().setLocalScale({3, 3, 1});
  render();
  EXPECT_TRUE(Near(at({100, 100}), kBluePx)) << at({100, 100});
}

}  // namespace kalameh::test
