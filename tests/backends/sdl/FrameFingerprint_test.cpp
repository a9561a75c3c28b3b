// A frame's fingerprint changes with what the window would show, and only with that: a
// move of less than a pixel keeps it, a pixel's move, a colour, a text or an ad changes it.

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

}  // namespace
}  // namespace kalameh::test
