// The one music object of the run.

#include "game/menu/MusicBackgrund.h"

#include <gtest/gtest.h>

#include "game/menu/MenuFixture.h"
#include "platform/ui/AudioSource.h"

namespace kalameh::test {

namespace {
// Checks that one looping music object outlives scene loads, that a second copy is asked to die,
// and that a new one can take over once the first is destroyed. The fixture swaps in a counting
// audio service before it registers its scenes, so musicStarts and music show what the players
// did. The tests load "start", whose builder makes the music object, and then step frames, because
// loads and destructions need frames to take effect.
class CountingAudio final : public platform::Audio {
 public:
  void playOneShot(const std::string&) override {}
  void playMusic(const std::string& clip) override {
    music = clip;
    ++musicStarts;
  }
  // Emptying the clip lets a test tell stopped music from playing music, which the start count
  // alone would not show.
  void stopMusic() override { music.clear(); }
  bool setMixerFloat(const std::string&, const std::string&, float) override { return true; }
  std::optional<float> getMixerFloat(const std::string&, const std::string&) const override { return 0.0f; }
  std::string music;
  int musicStarts = 0;
};

// The player starts by itself, so a start is counted without the test asking for one.
void BuildMusic(platform::Engine& e) {
  auto& music = e.CreateObject("Music");
  auto& player = music.AddComponent<platform::AudioSource>();
  player.setClip(platform::AudioClip("theme"));
  player.setLoop(true);
  player.setPlayOnStart(true);
  music.AddComponent<MusicBackgrund>();
}
}  // namespace

class MusicBackgrundTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    auto counting = std::make_unique<CountingAudio>();
    audio = counting.get();
    // The bundle takes ownership here, so the raw pointer had to be taken first.
    services.bundle().audio = std::move(counting);
    Scene("start", [](platform::Engine& e) {
      BuildMusic(e);
      e.CreateUIObject("Menu");
    });
    Scene("level", [](platform::Engine& e) { e.CreateUIObject("Page"); });
  }
  void LoadInFrame(const std::string& name) {
    engine.scenes().LoadScene(name);
    // The load happens at the end of the first frame; the second lets the new scene run and
    // removes a rejected copy.
    Frames(2);
  }
  CountingAudio* audio = nullptr;
};

TEST_F(MusicBackgrundTest, TheFirstMusicObjectSurvivesEveryLoadAndPlaysOnWithoutARestart) {
  Load("start");
  Frames();
  MusicBackgrund* first = engine.FindObjectOfType<MusicBackgrund>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(MusicBackgrund::instance.get(), first);
  EXPECT_EQ(audio->music, "theme");

  LoadInFrame("level");
  EXPECT_EQ(engine.scenes().activeSceneName(), "level");
  EXPECT_EQ(engine.FindObjectOfType<MusicBackgrund>(), first);
  LoadInFrame("start");

  EXPECT_EQ(engine.FindObjectsOfType<MusicBackgrund>().size(), 1u);
  EXPECT_EQ(engine.FindObjectOfType<MusicBackgrund>(), first);
  EXPECT_EQ(MusicBackgrund::instance.get(), first);
  EXPECT_EQ(audio->musicStarts, 1) << "returning to the menu must not restart the music";
  EXPECT_EQ(audio->music, "theme");
}

TEST_F(MusicBackgrundTest, ADuplicateDiesAtCreationBeforeItsPlayerStarts) {
  Load("start");
  Frames();
  MusicBackgrund* first = engine.FindObjectOfType<MusicBackgrund>();
  engine.scenes().LoadScene("start");
  Frames();  // the load happens at this frame's end: the new copy awakes and asks to die
  std::vector<MusicBackgrund*> now = engine.FindObjectsOfType<MusicBackgrund>();
  ASSERT_EQ(now.size(), 2u);
  // The new copy is still listed while it waits to be removed, after the first one.
  EXPECT_TRUE(now[1]->gameObject().destroyRequested());
  EXPECT_FALSE(first->gameObject().destroyRequested());
  Frames();
  EXPECT_EQ(engine.FindObjectsOfType<MusicBackgrund>().size(), 1u);
  EXPECT_EQ(audio->musicStarts, 1);
}

TEST_F(MusicBackgrundTest, AMusicObjectMadeAfterTheFirstIsGoneTakesItsPlace) {
  Load("start");
  Frames();
  engine.Destroy(engine.FindObjectOfType<MusicBackgrund>()->gameObject());
  Frames();
  // A destroyed holder must read as null here, or the next music object would count as a
  // duplicate.
  EXPECT_EQ(MusicBackgrund::instance.get(), nullptr);
  LoadInFrame("start");
  MusicBackgrund* second = engine.FindObjectOfType<MusicBackgrund>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(MusicBackgrund::instance.get(), second);
  EXPECT_EQ(audio->musicStarts, 2);
}

}  // namespace kalameh::test
