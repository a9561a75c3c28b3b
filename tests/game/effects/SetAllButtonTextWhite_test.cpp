// Recolouring and resizing the plain texts of a scene when it starts.

#include "game/effects/SetAllButtonTextWhite.h"

#include <gtest/gtest.h>

#include "platform/ui/RtlText.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

namespace {
// Neither white nor fully opaque, so a label that was left alone cannot pass for a recoloured one.
constexpr platform::Color kGrey{0.3f, 0.3f, 0.3f, 0.5f};
}

class SetAllButtonTextWhiteTest : public EngineFixture {
 protected:
  // Only registers the builder; the objects appear when a test loads "start". The lambda reads the
  // fixture's fontSize at that moment, so a test must set it before loading.
  void SetUp() override {
    engine.scenes().registerScene("start", [this](platform::Engine& e) {
      auto& canvas = e.CreateUIObject("Canvas");
      Label<platform::Text>(e, "Shown", &canvas);
      auto& hiddenPanel = e.CreateUIObject("Hidden Panel", &canvas);
      hiddenPanel.SetActive(false);
      Label<platform::Text>(e, "Hidden", &hiddenPanel);
      Label<platform::RtlText>(e, "Title", &canvas);
      // The size is assigned after AddComponent returns, so it reaches the labels only if the
      // component reads it later, when it starts.
      e.CreateUIObject("Fixer").AddComponent<SetAllButtonTextWhite>().fontSize = fontSize;
    });
  }
  template <class T>
  static void Label(platform::Engine& e, const std::string& name, platform::GameObject* parent) {
    auto& label = e.CreateUIObject(name, parent).AddComponent<T>();
    label.setColor(kGrey);
    label.setFontSize(40);
  }
  // Looks the label up by its base type, which serves both Text and RtlText. The path must exist,
  // since the result is dereferenced unchecked.
  platform::Label& At(const std::string& path) { return *engine.FindPath(path)->GetComponent<platform::Label>(); }
  int fontSize = 137;
};

TEST_F(SetAllButtonTextWhiteTest, PlainTextsShownOrHiddenTurnWhiteAtTheFontSizeButPersianTitlesDoNot) {
  // The second size shows that the field is used and not a fixed 137.
  for (int size : {137, 64}) {
    fontSize = size;
    engine.LoadSceneImmediately("start");
    engine.Step(1.0 / 60);
    for (const char* path : {"Canvas/Shown", "Canvas/Hidden Panel/Hidden"}) {
      EXPECT_EQ(At(path).color(), platform::Color::White()) << path;
      EXPECT_EQ(At(path).fontSize(), size) << path;
    }
    EXPECT_EQ(At("Canvas/Title").color(), kGrey);
    EXPECT_EQ(At("Canvas/Title").fontSize(), 40);
  }
}

TEST_F(SetAllButtonTextWhiteTest, ATextCreatedAfterTheSceneStartedKeepsItsLook) {
  engine.LoadSceneImmediately("start");
  engine.Step(1.0 / 60);
  Label<platform::Text>(engine, "Later", engine.FindPath("Canvas"));
  // Several frames, so that a recolouring repeated on each update would show.
  engine.RunFrames(3);
  EXPECT_EQ(At("Canvas/Later").color(), kGrey);
  EXPECT_EQ(At("Canvas/Later").fontSize(), 40);
}

}  // namespace kalameh::test
