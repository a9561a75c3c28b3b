// A frame's fingerprint changes with what the window would show, and only with that: a
// move of less than a pixel keeps it, a pixel's move, a colour, a text or an ad changes it.
// It digests what the renderer would draw: hidden and off-screen subtrees are not walked.

#include "backends/sdl/FrameFingerprint.h"

#include <gtest/gtest.h>

#include "platform/object/RectTransform.h"
#include "backends/sdl/AdOverlay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace kalameh::test {
namespace {

using platform::sdl::FrameFingerprint;

class FrameFingerprintTest : public EngineFixture {
 protected:
  void SetUp() override {
    platform::GameObject& canvas = engine.CreateUIObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    box = &engine.CreateUIObject("Box", &canvas);
    box->rectTransform()->setSizeDelta({200, 100});
    image = &box->AddComponent<platform::Image>();
    label = &engine.CreateUIObject("Label", box).AddComponent<platform::Text>();
    label->setText("۱۲");
  }
  std::uint64_t Print() const { return FrameFingerprint::Of(engine, view, &overlay); }

  // Half a canvas unit a pixel: 540 x 960 pixels.
  platform::sdl::Viewport view{540, 960};
  platform::sdl::AdOverlay overlay;
  platform::GameObject* box = nullptr;
  platform::Image* image = nullptr;
  platform::Text* label = nullptr;
};

TEST_F(FrameFingerprintTest, ItKeepsThroughMovesBelowAPixelAndChangesWithWhatShows) {
  const std::uint64_t first = Print();
  EXPECT_EQ(Print(), first);
  box->rectTransform()->setAnchoredPosition({0.4f, -0.3f});  // 0.2 px
  EXPECT_EQ(Print(), first);

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a move of two pixels", [&] { box->rectTransform()->setAnchoredPosition({4, 0}); }},
      {"a colour", [&] { image->setColor({1, 0, 0, 1}); }},
      {"a hidden image", [&] { image->setEnabled(false); }},
      {"a text", [&] { label->setText("۱۳"); }},
      {"a font size", [&] { label->setFontSize(60); }},
      {"a grown scale", [&] { box->transform().setLocalScale({1.2f, 1.2f, 1}); }},
      {"a hidden object", [&] { box->SetActive(false); }},
      {"the banner", [&] { overlay.ShowStrip({"banner", nullptr}); }},
      {"a full-screen ad", [&] { overlay.ShowPanel({"ad", "5", nullptr, nullptr}); }},
  };
  std::uint64_t before = Print();
  for (const auto& [what, change] : changes) {
    change();
    const std::uint64_t after = Print();
    EXPECT_NE(after, before) << what;
    before = after;
  }
  EXPECT_NE(FrameFingerprint::Of(engine, platform::sdl::Viewport(1080, 1920), &overlay), before) << "a resized window";
}

// A page of buttons beside the box: shown, hidden, or moved off to the side as the level
// pages wait theirs; the fingerprint walks it only where it can be seen.
TEST_F(FrameFingerprintTest, ItWalksOnlyWhatCanShow) {
  platform::GameObject& canvas = *engine.FindPath("Canvas");
  platform::GameObject& page = engine.CreateUIObject("Page", &canvas);
  page.rectTransform()->setSizeDelta({1000, 1000});
  std::vector<platform::Image*> buttons;
  for (int i = 0; i < 20; ++i) {
    platform::GameObject& button = engine.CreateUIObject("Button", &page);
    button.rectTransform()->setSizeDelta({100, 100});
    button.rectTransform()->setAnchoredPosition({static_cast<float>(i * 40 - 400), 0});
    buttons.push_back(&button.AddComponent<platform::Image>());
  }
  // Canvas, Box and its label: what shows besides the page.
  constexpr std::size_t kBesides = 3, kPage = 21;
  struct Case {
    const char* what;
    std::function<void()> place;
    std::size_t visited, culled;
    bool changesShow;  // whether a button's new colour changes the fingerprint
  };
  const std::vector<Case> cases = {
      {"on screen", [&] { page.SetActive(true); page.rectTransform()->setAnchoredPosition({0, 0}); }, kBesides + kPage, 0, true},
      {"hidden", [&] { page.SetActive(false); }, kBesides, 0, false},
      {"a page to the right", [&] { page.SetActive(true); page.rectTransform()->setAnchoredPosition({3000, 0}); }, kBesides, 1, false},
      {"a page to the left", [&] { page.rectTransform()->setAnchoredPosition({-5000, 0}); }, kBesides, 1, false},
      {"far below", [&] { page.rectTransform()->setAnchoredPosition({0, -4000}); }, kBesides, 1, false},
      // Its buttons from x = 600 on: the first two reach the screen's edge (540) within
      // the margin the renderer keeps for overflowing text; the other 18 are culled.
      {"its edge on screen", [&] { page.rectTransform()->setAnchoredPosition({1000, 0}); }, kBesides + 1 + 2, 18, true},
  };
  platform::sdl::FrameFingerprint fingerprint;
  float shade = 0.1f;
  for (const Case& c : cases) {
    c.place();
    const std::uint64_t before = fingerprint.of(engine, view, &overlay);
    EXPECT_EQ(fingerprint.objectsVisited(), c.visited) << c.what;
    EXPECT_EQ(fingerprint.subtreesCulled(), c.culled) << c.what;
    shade = shade > 0.5f ? 0.1f : shade + 0.2f;  // a new colour each time, kept below white
    for (platform::Image* button : buttons) button->setColor({shade, 0, 0, 1});
    EXPECT_EQ(fingerprint.of(engine, view, &overlay) != before, c.changesShow) << c.what;
    EXPECT_EQ(FrameFingerprint::Of(engine, view, &overlay), fingerprint.of(engine, view, &overlay)) << c.what;
  }
}

}  // namespace
}  // namespace kalameh::test
