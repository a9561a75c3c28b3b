// The main menu's category choice, quitting and click.

#include "game/menu/start.h"

#include <gtest/gtest.h>

#include <map>

#include "game/menu/MenuFixture.h"
#include "platform/ui/AudioSource.h"

namespace kalameh::test {

namespace {
// Notes, at every one-shot, the clip and what the menu had done before it.
class OrderAudio final : public platform::Audio {
 public:
  // Keeps a reference to the engine to read its state at each shot, so the engine must outlive
  // this recorder.
  explicit OrderAudio(platform::Engine& e) : engine(e) {}
  struct Shot {
    std::string clip;
    bool loadRequested;
    std::int32_t category;
    bool quitRequested;
  };
  void playOneShot(const std::string& clip) override {
    // The state is copied while the sound is being asked for. Read after the call, it could not
    // show whether the load or the quit came before the click.
    shots.push_back({clip, engine.scenes().loadPending(), start::dastabandy, engine.quitRequested()});
  }
  void playMusic(const std::string&) override {}
  void stopMusic() override {}
  bool setMixerFloat(const std::string&, const std::string&, float) override { return true; }
  std::optional<float> getMixerFloat(const std::string&, const std::string&) const override { return 0.0f; }
  platform::Engine& engine;
  std::vector<Shot> shots;
};
}  // namespace

class StartTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    auto recorder = std::make_unique<OrderAudio>(engine);
    // Taken before the move, since the bundle owns the recorder afterwards.
    audio = recorder.get();
    services.bundle().audio = std::move(recorder);
    Scene("start", [](platform::Engine& e) {
      auto& menu = e.CreateUIObject("Menu");
      menu.AddComponent<platform::AudioSource>();
      menu.AddComponent<start>().btnsClickPlay = platform::AudioClip("click");
    });
    for (const char* name : {"level", "level2", "level3"})
      Scene(name, [this, name](platform::Engine& e) {
        // The builder runs during the load, so this notes the category that a page would see as it
        // is created, not the one left at the end of the test.
        categoryWhenBuilt[name] = start::dastabandy;
        e.CreateUIObject("Page");
      });
    Load("start");
    Frames();  // the menu looks up its sound player
  }
  // Looked up on each call, because loading "start" again builds a new menu and a kept reference
  // would point to the old one.
  start& Menu() { return *engine.FindObjectOfType<start>(); }

  OrderAudio* audio = nullptr;
  std::map<std::string, std::int32_t> categoryWhenBuilt;
};

TEST_F(StartTest, ACategoryIsStoredBeforeItsPageLoadsAndTheClickPlaysAfterTheLoadIsAsked) {
  struct Case {
    void (start::*choose)();
    std::int32_t category;
    const char* scene;
  };
  const Case cases[] = {{&start::shoroo, 1, "level"}, {&start::modern, 2, "level2"}, {&start::zarbolmasal, 3, "level3"}};
  for (const Case& c : cases) {
    // The choice made in the row before left the menu for a level page, so the menu has to be
    // loaded again.
    Load("start");
    Frames();
    audio->shots.clear();
    (Menu().*c.choose)();
    ASSERT_EQ(audio->shots.size(), 1u) << c.scene;
    EXPECT_EQ(audio->shots[0].clip, "click");
    EXPECT_TRUE(audio->shots[0].loadRequested) << "the click comes after the load is asked";
    EXPECT_EQ(audio->shots[0].category, c.category);
    // Up to here the load was only requested; this frame carries it out.
    Frames();
    EXPECT_EQ(engine.scenes().activeSceneName(), c.scene);
    EXPECT_EQ(categoryWhenBuilt[c.scene], c.category) << "the page reads the category while it starts";
  }
}

TEST_F(StartTest, TheCategoryOutlivesTheMenuUntilThePlayerPicksAgain) {
  Menu().modern();
  Frames();
  Load("start");
  Frames();
  // The value is static and loading the menu does not reset it, so it is still 2 before the player
  // has picked again.
  EXPECT_EQ(start::dastabandy, 2);
  // Picking the category that is already stored must still load its page.
  Menu().modern();
  Frames();
  EXPECT_EQ(start::dastabandy, 2);
  EXPECT_EQ(engine.scenes().activeSceneName(), "level2");
}

TEST_F(StartTest, QuitAsksThePlatformThenPlaysTheClick) {
  Menu().khroog();
  ASSERT_EQ(audio->shots.size(), 1u);
  // The shot saw the quit request already made, so the request comes before the click. Quitting
  // only sets a request, which is why the test can go on reading the engine.
  EXPECT_TRUE(audio->shots[0].quitRequested);
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_FALSE(engine.scenes().loadPending());
}

TEST_F(StartTest, WithoutASoundPlayerTheChoiceStillLoadsSilently) {
  // Registers "start" again with a menu that has neither a sound player nor a clip, in place of
  // the one from the set-up.
  Scene("start", [](platform::Engine& e) { e.CreateUIObject("Menu").AddComponent<start>(); });
  Load("start");
  Frames();
  Menu().shoroo();
  Frames();
  // The recorder is still the audio service, so an empty list means that no click was attempted.
  EXPECT_TRUE(audio->shots.empty());
  EXPECT_EQ(engine.scenes().activeSceneName(), "level");
}

}  // namespace kalameh::test
