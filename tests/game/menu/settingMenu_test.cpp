// The music and sound switches of the settings panel.

#include "game/menu/settingMenu.h"

#include <gtest/gtest.h>

#include "game/menu/MenuFixture.h"
#include "platform/ui/Image.h"

namespace kalameh::test {

// Checks that the settings panel restores its music and sound switches from the preferences,
// toggles them, and shows each state as a mixer volume, 0 for on and -80 for off, and as a
// picture. Panel builds and loads a scene with the settings object and its two buttons, runs one
// frame and returns the component, so saved keys must be set before it is called. The results are
// read back from the audio service, the images and the preferences.
class SettingMenuTest : public MenuFixture {
 protected:
  // Builds the panel (switch values as the scene sets them) and runs its first frame.
  settingMenu& Panel(std::int32_t sceneMusic = 1, std::int32_t sceneSound = 1) {
    // Captured by value, because the builder runs later, when the scene is loaded.
    Scene("start", [sceneMusic, sceneSound](platform::Engine& e) {
      auto& panel = e.CreateUIObject("Settings");
      auto& music = e.CreateUIObject("Music", &panel);
      // The image sits on the same object as the button, which is where Picture looks for the one
      // being shown.
      music.AddComponent<platform::Image>();
      auto& sound = e.CreateUIObject("Sound", &panel);
      sound.AddComponent<platform::Image>();
      auto& menu = panel.AddComponent<settingMenu>();
      // These values act as defaults for missing keys, so they must be in place before the panel
      // restores its state.
      menu.sedamusic = sceneMusic;
      menu.sedasound = sceneSound;
      menu.btnMusicclick = music.AddComponent<platform::Button>();
      menu.btnSoundclick = sound.AddComponent<platform::Button>();
      menu.imgMusicroshan = platform::Picture::File("music_on.png");
      menu.imgMusicMute = platform::Picture::File("music_off.png");
      menu.imgSoundroshan = platform::Picture::File("sound_on.png");
      menu.imgSoundMute = platform::Picture::File("sound_off.png");
    });
    Load("start");
    Frames();
    return *engine.FindObjectOfType<settingMenu>();
  }
  float Volume(const char* mixer) const { return *services.audio()->getMixerFloat(mixer, "volume"); }
  std::string Picture(const char* path) const {
    return engine.FindPath(path)->GetComponent<platform::Image>()->picture().name();
  }
  platform::HeadlessPrefs& prefs() { return *services.prefs(); }
};

TEST_F(SettingMenuTest, RestoreReadsTheKeysWithTheSceneValuesAsDefaults) {
  struct Case {
    const char* name;
    std::optional<std::int32_t> savedMusic, savedSound;
    std::int32_t sceneMusic;
    float musicVolume, soundVolume;
    const char *musicPicture, *soundPicture;
  };
  // Only 1 counts as on, so a saved 2 gives -80 and the mute picture. The scene's value matters
  // only without a key: a scene value of 0 is silent alone, but loses to a saved 1.
  const Case cases[] = {
      {"no keys, no override: all on", {}, {}, 1, 0, 0, "music_on.png", "sound_on.png"},
      {"a saved 2 counts as off", 2, {}, 1, -80, 0, "music_off.png", "sound_on.png"},
      {"saved sound off", {}, 0, 1, 0, -80, "music_on.png", "sound_off.png"},
      {"no key: the scene's own 0 is used", {}, {}, 0, -80, 0, "music_off.png", "sound_on.png"},
      {"a saved 1 wins over the scene's 0", 1, {}, 0, 0, 0, "music_on.png", "sound_on.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The preferences outlive a scene load, so keys from the row before must go first.
    prefs().DeleteKey("sedamusic");
    prefs().DeleteKey("sedasound");
    if (c.savedMusic) prefs().SetInt("sedamusic", *c.savedMusic);
    if (c.savedSound) prefs().SetInt("sedasound", *c.savedSound);
    settingMenu& menu = Panel(c.sceneMusic);
    EXPECT_EQ(Volume("music"), c.musicVolume);
    EXPECT_EQ(Volume("sound"), c.soundVolume);
    EXPECT_EQ(Picture("Settings/Music"), c.musicPicture);
    EXPECT_EQ(Picture("Settings/Sound"), c.soundPicture);
    // The field keeps the saved number as it is: a saved 2 stays 2 although it acts as off.
    EXPECT_EQ(menu.sedamusic, c.savedMusic.value_or(c.sceneMusic));
    // Fails only if the key exists in a row that did not set it, which would mean that restoring
    // had stored the default.
    EXPECT_FALSE(prefs().HasKey("sedamusic") && !c.savedMusic) << "restoring writes nothing";
  }
}

TEST_F(SettingMenuTest, TogglingTwiceReturnsToTheFirstStateAndWritesTheKeysWithoutASave) {
  struct Case {
    const char* name;
    void (settingMenu::*toggle)();
    const char *key, *mixer, *path, *onPicture, *mutePicture;
  };
  const Case cases[] = {
      {"music", &settingMenu::sedaMusice, "sedamusic", "music", "Settings/Music", "music_on.png", "music_off.png"},
      {"sound", &settingMenu::sedaSound, "sedasound", "sound", "Settings/Sound", "sound_on.png", "sound_off.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settingMenu& menu = Panel();
    (menu.*c.toggle)();
    EXPECT_EQ(Volume(c.mixer), -80);
    EXPECT_EQ(Picture(c.path), c.mutePicture);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(prefs().GetInt(c.key, -1), 0);
    (menu.*c.toggle)();
    EXPECT_EQ(Volume(c.mixer), 0);
    EXPECT_EQ(Picture(c.path), c.onPicture);
    EXPECT_EQ(prefs().GetInt(c.key, -1), 1);
    // The new value is readable through GetInt at once, but must not yet be among the saved
    // entries.
    for (const auto& saved : prefs().SavedEntries()) EXPECT_NE(saved.key, c.key) << "the toggle does not save";
  }
}

TEST_F(SettingMenuTest, ADamagedSwitchTurnsOnAtTheFirstToggleAndStoresOne) {
  prefs().SetInt("sedamusic", 2);
  settingMenu& menu = Panel();
  // Since 2 acts as off, the toggle must go to on and store 1, which also brings the switch back
  // to a regular value.
  menu.sedaMusice();
  EXPECT_EQ(menu.sedamusic, 1);
  EXPECT_EQ(prefs().GetInt("sedamusic"), 1);
  EXPECT_EQ(Volume("music"), 0);
  EXPECT_EQ(Picture("Settings/Music"), "music_on.png");
}

TEST_F(SettingMenuTest, ApplyingChangesNeitherTheSwitchNorTheKeyAndTheMixersKeepTheirVolumeAcrossLoads) {
  settingMenu& menu = Panel();
  menu.sedamusic = 0;
  // Applies the field that was set by hand. Unlike a toggle, this must neither flip the value nor
  // create the key.
  menu.sedaMusiceStart();
  EXPECT_EQ(Volume("music"), -80);
  EXPECT_FALSE(prefs().HasKey("sedamusic"));
  EXPECT_EQ(menu.sedamusic, 0);

  Scene("level", [](platform::Engine& e) { e.CreateUIObject("Page"); });
  engine.scenes().LoadScene("level");
  // The new scene has no settings panel, so the volume can still be -80 only if the mixer itself
  // kept it.
  Frames(2);
  EXPECT_EQ(Volume("music"), -80);
}

}  // namespace kalameh::test
