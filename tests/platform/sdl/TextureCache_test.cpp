// Textures are made once from their content and reused while it is unchanged.

#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "platform/ui/Text.h"

namespace kalameh::test {

class TextureCacheTest : public DrawingFixture {
 protected:
  // A null parent puts the element at the root. Two labels differ only in name, text and place, so
  // the text alone decides how many textures they need.
  platform::Text& label(const std::string& name, const std::string& text, platform::Vec2 at) {
    auto& t = element(name, nullptr, at, {600, 100}).AddComponent<platform::Text>();
    t.setText(text);
    return t;
  }
  // Counts every making and does not go down when a texture is freed; size() tells how many are
  // held now.
  std::uint64_t created() { return renderer.scene().cache().created(); }
};

TEST_F(TextureCacheTest, ATextSetEveryFrameToTheSameValueMakesNoNewTexture) {
  platform::Text& coins = label("Coins", "120", {0, 0});
  render();
  const std::uint64_t first = created();
  EXPECT_EQ(first, 1u);
  for (int frame = 0; frame < 5; ++frame) {
    // The string is built anew each time, so equal content must find the old texture.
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
  // The first pass makes the texture for "2", which each later pass uses again, while "1" goes
  // unused for kUnusedFrames + 1 renders.
  for (std::uint64_t i = 0; i < platform::sdl::TextureCache::kUnusedFrames + 1; ++i) render();
  EXPECT_EQ(renderer.scene().cache().size(), 1u);  // "1" went away
  counter.setText("1");
  render();
  // "1", "2" and "1" again: three makings.
  EXPECT_EQ(created(), 3u);
}

}  // namespace kalameh::test
