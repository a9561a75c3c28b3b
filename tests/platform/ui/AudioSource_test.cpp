// The sound player component over the Audio service.

#include <gtest/gtest.h>

#include "backends/scripted/HeadlessServices.h"
#include "platform/ui/AudioSource.h"
#include "support/EngineFixture.h"

namespace kalameh::test {

using platform::AudioClip;
using platform::AudioSource;
using Clips = std::vector<std::string>;

class AudioSourceTest : public EngineFixture {
 protected:
  // The engine belongs to the base class and so outlives services, a member here. Emptying it now
  // makes the sources go while their audio service still stands.
  void TearDown() override {
    for (platform::GameObject* root : engine.roots()) engine.Destroy(*root);
    // Destroy only asks for removal; this call carries it out.
    engine.FlushDestroys();
  }
  // An empty clip name stands for a source without a clip, and loop decides whether Play makes
  // music or a single sound.
  AudioSource& source(const std::string& name, const std::string& clip = "", bool loop = false) {
    AudioSource& s = engine.CreateObject(name).AddComponent<AudioSource>();
    s.setClip(AudioClip(clip));
    s.setLoop(loop);
    return s;
  }
  platform::HeadlessAudio& audio() { return *services.audio(); }

  platform::HeadlessServices services{engine};
};

TEST_F(AudioSourceTest, OneShotsReachTheAudioServiceAndNoClipPlaysNothing) {
  AudioSource& s = source("Player", "theme", true);
  s.PlayOneShot(AudioClip("click"));
  s.PlayOneShot(AudioClip());
  s.PlayOneShot(AudioClip("coin"), 0.5f);
  // Three calls leave two names, as the empty clip adds none; the volume is not part of this
  // record.
  EXPECT_EQ(audio().takeOneShots(), (Clips{"click", "coin"}));
  EXPECT_EQ(audio().music(), "");  // a one-shot leaves the source's own clip alone
}

// The same call goes three ways: "theme" loops and becomes the music, "win" does not loop and is
// played once, and the source without a clip adds nothing.
TEST_F(AudioSourceTest, PlayGivesALoopingClipAsTheMusicAndAnyOtherClipOnce) {
  source("Music", "theme", true).Play();
  source("Effect", "win").Play();
  source("Silent").Play();
  EXPECT_EQ(audio().music(), "theme");
  EXPECT_EQ(audio().takeOneShots(), Clips{"win"});
}

TEST_F(AudioSourceTest, PlayOnStartWaitsForStartAndASourceBeingDestroyedNeverPlays) {
  AudioSource& music = source("Music", "theme", true);
  music.setPlayOnStart(true);
  EXPECT_EQ(audio().music(), "");
  engine.Step(1.0 / 60);
  EXPECT_EQ(audio().music(), "theme");

  AudioSource& duplicate = source("Music (again)", "other", true);
  duplicate.setPlayOnStart(true);
  // Destroyed before its first frame, the duplicate must not play from Start. If it did, its
  // looping clip would replace "theme" with "other".
  engine.Destroy(duplicate.gameObject());
  engine.RunFrames(2);
  EXPECT_EQ(audio().music(), "theme");
}

TEST_F(AudioSourceTest, WithoutAnAudioServiceNothingPlaysAndNothingIsLogged) {
  // With the service gone, only the log is asked below, since audio() dereferences the service.
  services.bundle().audio.reset();
  AudioSource& s = source("Player", "theme", true);
  s.Play();
  s.PlayOneShot(AudioClip("click"));
  EXPECT_TRUE(services.log()->lines().empty());
}

}  // namespace kalameh::test
