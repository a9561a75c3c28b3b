// Emoji from a vector source are rasterized for the height they have at rest, rounded up
// the ladder; a frame rasterizes a bounded number of pixels and says when a picture was
// left waiting, drawing an earlier size of it meanwhile.

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/EmojiSource.h"
#include "backends/sdl/SceneRenderer.h"
#include "DrawingFixture.h"
#include "platform/object/RectTransform.h"

namespace kalameh::test {
namespace {

// Vector pictures of known shapes, each drawn solid red at the height asked.
class FakeVectorSource final : public platform::sdl::EmojiSource {
 public:
  std::map<std::string, float> shapes{{"🟥", 1.0f}, {"🟥🟥", 2.0f}};
  std::set<std::string> onTheirWay;
  std::vector<std::pair<std::string, int>> loads;

  bool ready(const std::string& sequence) override { return !onTheirWay.count(sequence); }
  bool scalable() const override { return true; }
  float aspect(const std::string& sequence) override {
    auto it = shapes.find(sequence);
    return it == shapes.end() ? 0 : it->second;
  }
  SDL_Surface* load(const std::string& sequence, int height) override {
    loads.emplace_back(sequence, height);
    const int width = static_cast<int>(static_cast<float>(height) * aspect(sequence));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 230, 20, 20, 255));
    return s;
  }
};

class VectorEmojiTest : public DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    renderer.scene().setEmojiSource(&source);
  }
  platform::Image& picture(const std::string& name, const std::string& sequence, platform::Vec2 at,
                           platform::Vec2 size) {
    platform::Image& i = image(name, kWhite, at, size);
    i.setPicture(platform::Picture::Emoji(sequence));
    return i;
  }
  bool red(platform::Vec2 point) const { return Near(at(point), {230, 20, 20, 255}, 8); }

  static constexpr platform::Color kWhite{1, 1, 1, 1};
  FakeVectorSource source;
};

// The fixture draws half a pixel a canvas unit.
TEST_F(VectorEmojiTest, APictureIsRasterizedForItsHeightAtRestNotForItsAnimatedScale) {
  platform::Image& square = picture("Square", "🟥", {-250, 0}, {400, 400});  // 200 px: 181
  picture("Pair", "🟥🟥", {250, 0}, {400, 400});  // fitted to the width: 100 px tall, 91
  square.gameObject().transform().setLocalScale({0.3f, 0.3f, 1});  // a pop on its way in
  render();
  square.gameObject().transform().setLocalScale({1.15f, 1.15f, 1});
  render();
  square.gameObject().transform().setLocalScale({1, 1, 1});
  render();
  const std::vector<std::pair<std::string, int>> want{{"🟥", 181}, {"🟥🟥", 91}};
  EXPECT_EQ(source.loads, want);
  EXPECT_TRUE(red({-250, 0}));
  EXPECT_TRUE(red({250, 90}));
  EXPECT_FALSE(red({250, 110}));  // the pair keeps its shape: half as tall as wide
  EXPECT_FALSE(renderer.scene().picturesWaiting());
}

TEST_F(VectorEmojiTest, APictureOnItsWayDrawsNothingAndTheFrameSaysSoUntilItComes) {
  source.onTheirWay.insert("🟥");
  picture("Square", "🟥", {0, 0}, {400, 400});
  render();
  EXPECT_TRUE(renderer.scene().picturesWaiting());
  EXPECT_FALSE(red({0, 0}));
  EXPECT_TRUE(source.loads.empty());
  source.onTheirWay.clear();
  render();
  EXPECT_FALSE(renderer.scene().picturesWaiting());
  EXPECT_TRUE(red({0, 0}));
}

TEST_F(VectorEmojiTest, APictureTheSourceDoesNotHaveDrawsNothingAndWaitsForNothing) {
  picture("Unknown", "🟦", {0, 0}, {400, 400});
  render();
  EXPECT_FALSE(renderer.scene().picturesWaiting());
  EXPECT_TRUE(source.loads.empty());
  EXPECT_TRUE(Near(at({0, 0}), kBackground));
}

// Twelve pictures of 512 × 512 pixels are three frames' rasterizing: the first frame
// takes four (one mebipixel), the next four, the last four; each frame till then waits.
TEST_F(VectorEmojiTest, AFrameRasterizesAtMostItsShareAndTheRestComeInTheNextFrames) {
  for (int i = 0; i < 12; ++i)
    picture("Big " + std::to_string(i), "🟥", {-400.0f + 70.0f * static_cast<float>(i), 0}, {900, 900});
  // One sequence, one texture: twelve of the same picture cost one rasterizing.
  render();
  EXPECT_EQ(source.loads.size(), 1u);
  EXPECT_FALSE(renderer.scene().picturesWaiting());

  source.loads.clear();
  source.shapes.clear();
  for (int i = 0; i < 12; ++i) source.shapes["p" + std::to_string(i)] = 1;
  for (int i = 0; i < 12; ++i)
    engine.FindPath("Canvas/Big " + std::to_string(i))
        ->GetComponent<platform::Image>()
        ->setPicture(platform::Picture::Emoji("p" + std::to_string(i)));
  std::vector<std::size_t> perFrame;
  for (int frame = 0; frame < 4; ++frame) {
    const std::size_t before = source.loads.size();
    render();
    perFrame.push_back(source.loads.size() - before);
    EXPECT_EQ(renderer.scene().picturesWaiting(), frame < 2) << "frame " << frame;
  }
  EXPECT_EQ(perFrame, (std::vector<std::size_t>{4, 4, 4, 0}));
  for (const auto& [sequence, height] : source.loads) EXPECT_EQ(height, 512) << sequence;
}

// A picture that grows while the frame's rasterizing is spent shows its smaller texture
// rather than nothing, and is made at its new height in a later frame.
TEST_F(VectorEmojiTest, AGrownPictureDrawsFromItsEarlierSizeWhileItsNewOneWaits) {
  source.shapes = {{"small", 1}, {"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}};
  // Four others, hidden for now, come first in the tree: shown, they take a frame's share.
  std::vector<platform::GameObject*> others;
  for (const char* name : {"a", "b", "c", "d"}) {
    others.push_back(&picture(name, name, {-600, 0}, {900, 900}).gameObject());
    others.back()->SetActive(false);
  }
  platform::Image& grows = picture("Grows", "small", {0, 0}, {200, 200});  // 100 px: 91
  render();
  ASSERT_EQ(source.loads.size(), 1u);
  for (platform::GameObject* other : others) other->SetActive(true);
  grows.gameObject().rectTransform()->setSizeDelta({900, 900});  // now 450 px: 512
  render();
  EXPECT_TRUE(renderer.scene().picturesWaiting());
  EXPECT_TRUE(red({0, 0}));  // from its 91-pixel texture
  render();
  EXPECT_FALSE(renderer.scene().picturesWaiting());
  EXPECT_EQ(source.loads.back(), std::make_pair(std::string("small"), 512));
}

}  // namespace
}  // namespace kalameh::test
