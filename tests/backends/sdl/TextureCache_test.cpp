// Textures are made once from their content and reused while it is unchanged.

#include <gtest/gtest.h>

#include <filesystem>

#include "DrawingFixture.h"
#include "backends/sdl/SdlFonts.h"
#include "platform/ui/Text.h"

namespace kalameh::test {

class TextureCacheTest : public DrawingFixture {
 protected:
  platform::Text& label(const std::string& name, const std::string& text, platform::Vec2 at) {
    auto& t = element(name, nullptr, at, {600, 100}).AddComponent<platform::Text>();
    t.setText(text);
    return t;
  }
  std::uint64_t created() { return renderer.scene().cache().created(); }
};

TEST_F(TextureCacheTest, ATextSetEveryFrameToTheSameValueMakesNoNewTexture) {
  platform::Text& coins = label("Coins", "120", {0, 0});
  render();
  const std::uint64_t first = created();
  EXPECT_EQ(first, 1u);
  for (int frame = 0; frame < 5; ++frame) {
    coins.setText(std::string("12") + "0");
    render();
  }
  EXPECT_EQ(created(), first);
  coins.setText("121");
  render();
  EXPECT_EQ(created(), first + 1);
}

TEST_F(TextureCacheTest, TwoLabelsShowingTheSameTextShareOneTextureAndColourMakesNoDifference) {
  label("A", "سکه", {0, 200}).setColor({1, 0, 0, 1});
  label("B", "سکه", {0, -200}).setColor({0, 0, 1, 1});
  render();
  EXPECT_EQ(created(), 1u);
}

TEST_F(TextureCacheTest, TexturesUnusedForManyFramesAreFreedAndMadeAgainWhenNeeded) {
  platform::Text& counter = label("Counter", "1", {0, 0});
  render();
  counter.setText("2");
  for (std::uint64_t i = 0; i < platform::sdl::TextureCache::kUnusedFrames + 1; ++i) render();
  EXPECT_EQ(renderer.scene().cache().size(), 1u);  // "1" went away
  counter.setText("1");
  render();
  EXPECT_EQ(created(), 3u);
}

TEST_F(TextureCacheTest, AnimatedScaleReusesTheRestSizeTextureAndStillScalesWhatIsDrawn) {
  platform::GameObject& holder = element("Holder", nullptr, {0, 0}, {600, 100});
  auto& word = element("Word", &holder, {0, 0}, {600, 100}).AddComponent<platform::Text>();
  word.setText("IIIIIIII");
  word.setFontSize(60);
  word.setColor({1, 1, 1, 1});
  render();
  EXPECT_EQ(created(), 1u);
  // Where the text reaches at rest: its rightmost lit pixel along its middle row.
  auto reach = [&] {
    float last = 0;
    for (float x = 0; x < 540; x += 2)
      if (at({x, 0}).r > 128) last = x;
    return last;
  };
  const float rest = reach();
  ASSERT_GT(rest, 20);
  // A pop from 0.3 through an overshoot of 1.15 makes no new texture.
  for (float s = 0.3f; s <= 1.15f; s += 0.05f) {
    holder.transform().setLocalScale({s, s, 1});
    render();
  }
  EXPECT_EQ(created(), 1u);
  // ... and what is drawn follows the scale: twice as wide at scale 2.
  holder.transform().setLocalScale({2, 2, 1});
  render();
  EXPECT_EQ(created(), 1u);
  EXPECT_NEAR(reach(), 2 * rest, 8);
}

TEST_F(TextureCacheTest, OverItsByteLimitTheTexturesUsedLongestAgoGoFirst) {
  auto& cache = renderer.scene().cache();
  platform::Text& a = label("A", "first", {0, 600});
  platform::Text& b = label("B", "second", {0, 300});
  platform::Text& c = label("C", "third", {0, 0});
  render();
  ASSERT_EQ(created(), 3u);
  const std::size_t all = cache.bytes();
  // Room for two of the three: a new text pushes out the one not drawn for longest.
  b.gameObject().SetActive(false);
  c.gameObject().SetActive(false);
  render();  // "first" is now the most recently used
  cache.setByteLimit(all - 1);
  EXPECT_LT(cache.bytes(), all);
  EXPECT_EQ(cache.live(), 2u);
  a.gameObject().SetActive(true);
  render();
  EXPECT_EQ(created(), 3u);  // "first" was kept
  b.gameObject().SetActive(true);
  c.gameObject().SetActive(true);
  render();
  EXPECT_GT(created(), 3u);  // one of the others was made again
  EXPECT_LE(cache.bytes(), cache.byteLimit());
}

TEST_F(TextureCacheTest, AResizedTargetFreesTheTextsMadeForItsOldSizeAndKeepsItsPictures) {
  label("Title", "سکه", {0, 300});
  element("Coin", nullptr, {0, -300}, {100, 100})
      .AddComponent<platform::Image>()
      .setPicture(platform::Picture::Emoji("🪙"));
  auto& cache = renderer.scene().cache();
  render();
  ASSERT_EQ(cache.live(), 2u);
  for (int width = 500; width > 300; width -= 50) {
    renderer.scene().Draw(engine, platform::sdl::Viewport(width, width * 16 / 9));
    EXPECT_EQ(cache.live(), 2u) << width;  // this size's text and the one emoji
  }
  EXPECT_EQ(created(), 1u + 4u + 1u);  // a text per size, the emoji once
}

TEST(SdlFontsTest, AFewSizesStayOpenAndTheOthersCloseTheirFiles) {
  auto openFiles = [] {
    std::error_code ec;
    std::size_t n = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
      ++n;
    return n;
  };
  const std::size_t before = openFiles();
  {
    platform::sdl::SdlFonts fonts;
    for (int size = 10; size < 60; ++size) {
      ASSERT_NE(fonts.font(platform::sdl::Face::Arabic, size), nullptr) << size;
      ASSERT_NE(fonts.font(platform::sdl::Face::Latin, size), nullptr) << size;
    }
    EXPECT_LE(fonts.openCount(), static_cast<int>(platform::sdl::SdlFonts::kOpenSizes));
    EXPECT_LE(openFiles(), before + platform::sdl::SdlFonts::kOpenSizes);
    // A font closed to make room opens again when asked for.
    EXPECT_NE(fonts.font(platform::sdl::Face::Arabic, 10), nullptr);
  }
  EXPECT_EQ(openFiles(), before);
}

}  // namespace kalameh::test
