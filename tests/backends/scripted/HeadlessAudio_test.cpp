// Headless sound: one-shots are recorded in order, mixers expose their volume only.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backends/scripted/HeadlessAudio.h"

namespace kalameh::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Repeated names are kept as separate entries, so "click" appears twice. Taking the list empties
// it.
TEST(HeadlessAudioTest, OneShotsAreRecordedInOrderUntilTaken) {
  platform::HeadlessAudio audio;
  audio.playOneShot("click");
  audio.playOneShot("wrong");
  audio.playOneShot("click");
  EXPECT_THAT(audio.takeOneShots(), ElementsAre("click", "wrong", "click"));
  EXPECT_THAT(audio.oneShots(), IsEmpty());
}

// Each mixer has its own volume, starting at 0: setting "music" to -80 leaves "sound" alone. An
// unknown parameter is refused on writing and reads as no value, which differs from a volume of 0.
TEST(HeadlessAudioTest, AMixerExposesItsVolumeInDecibelsAndRefusesAnyOtherParameter) {
  platform::HeadlessAudio audio;
  EXPECT_EQ(audio.getMixerFloat("music", "volume"), 0.0f);
  EXPECT_TRUE(audio.setMixerFloat("music", "volume", -80));
  EXPECT_FALSE(audio.setMixerFloat("music", "pitch", 2));
  EXPECT_EQ(audio.getMixerFloat("music", "volume"), -80.0f);
  EXPECT_EQ(audio.getMixerFloat("sound", "volume"), 0.0f);
  EXPECT_EQ(audio.getMixerFloat("music", "pitch"), std::nullopt);
}

}  // namespace
}  // namespace kalameh::test
