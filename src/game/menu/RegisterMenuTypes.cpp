/*
 * Makes the menu's components known by name to the type registry, with the operations that can be
 * fired, the fields that can be read and the references they hold. RegisterMenuTypes runs one
 * helper per group of types, then a last one that publishes static class members, which belong to
 * no single object, through a separate table. The quoted names are what scenes and scripts use, so
 * renaming a C++ member does not mean its string may change.
 */
#include "game/menu/RegisterMenuTypes.h"

#include "game/menu/alarmAnim.h"
#include "game/menu/animCloseAds.h"
#include "game/menu/animads.h"
#include "game/menu/animemtiyazStart.h"
#include "game/menu/animhelpMenu.h"
#include "game/menu/animinternet.h"
#include "game/menu/animseting.h"
#include "game/menu/LevelPageAnimation.h"
#include "game/menu/MainMenuAnimation.h"
#include "game/menu/MusicBackgrund.h"
#include "game/menu/SweepContoroller.h"
#include "game/menu/levelBtns.h"
#include "game/menu/rate.h"
#include "game/menu/settingMenu.h"
#include "game/menu/start.h"
#include "game/menu/update.h"
#include "platform/tween/Ease.h"
#include "platform/object/ClassValues.h"
#include "platform/object/TypeRegistry.h"

namespace kalameh {

namespace {

// Static members cannot be registered as fields of an object, so they are given as functions. Each
// getter reads the variable when it is called, not at registration, and so reports the current
// value.
void RegisterClassValues() {
  platform::ClassValues& values = platform::ClassValues::instance();
  values.add("start.dastabandy", [] { return start::dastabandy; });
  values.add("levelBtns.dastabandy", [] { return levelBtns::dastabandy; });
  values.add("levelBtns.levelbtn", [] { return levelBtns::levelbtn; });
  values.add("levelBtns.levelbtn2", [] { return levelBtns::levelbtn2; });
  // The resets put the statics back to their starting state, since they otherwise keep their
  // values for as long as the process runs. A static added to one of these classes needs its line
  // here as well.
  values.addReset("start", [] { start::dastabandy = 0; });
  values.addReset("levelBtns", [] { levelBtns::dastabandy = levelBtns::levelbtn = levelBtns::levelbtn2 = 0; });
  // Clearing the instance lets the next music object's Awake register itself as the first again.
  values.addReset("MusicBackgrund", [] { MusicBackgrund::instance = nullptr; });
}

// The cues that register _animator have the reference redirected when their object is copied;
// without that entry a copy could go on driving the original's controller. alarmAnim, animhelpMenu
// and animseting register operations alone.
void RegisterPanelAnimators(platform::TypeRegistry& registry) {
  // _animator is declared in HeldAnimatorCue: naming its type lets the base's member be
  // registered as a reference of the cue itself.
  using platform::Animator;
  registry.add<alarmAnim>("alarmAnim").op("alarmAnimation", &alarmAnim::alarmAnimation);
  // The operation name playAnimAds occurs on three types here, animads, animCloseAds and
  // animinternet; each entry binds it to that type's own method.
  registry.add<animads>("animads").op("playAnimAds", &animads::playAnimAds).ref<Animator>(&animads::_animator);
  registry.add<animCloseAds>("animCloseAds")
      .op("playAnimAds", &animCloseAds::playAnimAds)
      .ref<Animator>(&animCloseAds::_animator);
  registry.add<animemtiyazStart>("animemtiyazStart")
      .op("playStartEmtiyaz", &animemtiyazStart::playStartEmtiyaz)
      .op("playcloseEmtiyaz", &animemtiyazStart::playcloseEmtiyaz)
      .ref<Animator>(&animemtiyazStart::_animator);
  registry.add<animhelpMenu>("animhelpMenu")
      .op("helpClick", &animhelpMenu::helpClick)
      .op("helpclose", &animhelpMenu::helpclose);
  registry.add<animinternet>("animinternet")
      .op("playAnimAds", &animinternet::playAnimAds)
      .ref<Animator>(&animinternet::_animator);
  registry.add<animseting>("animseting")
      .op("settingClick", &animseting::settingClick)
      .op("settingclose", &animseting::settingclose);
  registry.add<update>("update").op("playAnimupdate", &update::playAnimupdate).ref<Animator>(&update::_animator);
}

void RegisterMainMenu(platform::TypeRegistry& registry) {
  // Plain members are registered by member pointer, while btnsClickPlay goes through a function
  // that converts it with ToFieldJson on each read. The audio source is registered as a reference
  // rather than a field, like the other links between objects here.
  registry.add<start>("start")
      .op("shoroo", &start::shoroo)
      .op("modern", &start::modern)
      .op("zarbolmasal", &start::zarbolmasal)
      .op("khroog", &start::khroog)
      .op("sedaBtnClickPlay", &start::sedaBtnClickPlay)
      .field("btnsClickPlay", [](const start& s) { return platform::ToFieldJson(s.btnsClickPlay); })
      .ref(&start::AudioSource_);
  // No operations or fields: this component does all its work in Awake, so its name is enough.
  registry.add<MusicBackgrund>("MusicBackgrund");
  // The two sounds are handled in matching pairs, one entry for music and one for sound effects;
  // the four image members need ToFieldJson, the others are given directly.
  registry.add<settingMenu>("settingMenu")
      .op("sedaMusice", &settingMenu::sedaMusice)
      .op("sedaSound", &settingMenu::sedaSound)
      .op("sedaMusiceStart", &settingMenu::sedaMusiceStart)
      .op("sedaSoundStart", &settingMenu::sedaSoundStart)
      .field("sedamusic", &settingMenu::sedamusic)
      .field("sedasound", &settingMenu::sedasound)
      .field("audioMixerAhang", &settingMenu::audioMixerAhang)
      .field("audioMixerSound", &settingMenu::audioMixerSound)
      .field("imgMusicroshan", [](const settingMenu& m) { return platform::ToFieldJson(m.imgMusicroshan); })
      .field("imgMusicMute", [](const settingMenu& m) { return platform::ToFieldJson(m.imgMusicMute); })
      .field("imgSoundroshan", [](const settingMenu& m) { return platform::ToFieldJson(m.imgSoundroshan); })
      .field("imgSoundMute", [](const settingMenu& m) { return platform::ToFieldJson(m.imgSoundMute); })
      .ref(&settingMenu::btnMusicclick)
      .ref(&settingMenu::btnSoundclick);
  registry.add<rate>("rate")
      .op("getRateToGame", &rate::getRateToGame)
      .op("barnamaha", &rate::barnamaha)
      .op("checkUpdat", &rate::checkUpdat);
}

void RegisterLevelPages(platform::TypeRegistry& registry) {
  // Id appears twice under different names: as the component's field Id, and as levelId on the
  // dump of the object itself. A button with Id 7 therefore shows levelId 7 without its components
  // being searched.
  registry.add<levelBtns>("levelBtns")
      .field("Id", &levelBtns::Id)
      .ref(&levelBtns::click)
      .objectDump([](const levelBtns& b, nlohmann::json& o) { o["levelId"] = b.Id; });
  // dastabandy is a field of the component here, whereas start and levelBtns publish theirs as
  // class values in RegisterClassValues. tweenType is passed with the table of ease names, so the
  // enum can be expressed by name instead of by number.
  registry.add<SweepContoroller>("SweepContoroller")
      .op("Next", &SweepContoroller::Next)
      .op("Previous", &SweepContoroller::Previous)
      .op("MovePage", &SweepContoroller::MovePage)
      .field("dastabandy", &SweepContoroller::dastabandy)
      .field("level", &SweepContoroller::level)
      .field("level2", &SweepContoroller::level2)
      .field("level3", &SweepContoroller::level3)
      .field("imgluck", [](const SweepContoroller& c) { return platform::ToFieldJson(c.imgluck); })
      .field("maxpage", &SweepContoroller::maxpage)
      .field("currentPage", &SweepContoroller::currentPage)
      .field("targetPos", &SweepContoroller::targetPos)
      .field("pagestep", &SweepContoroller::pagestep)
      .field("tweenTime", &SweepContoroller::tweenTime)
      .field("tweenType", &SweepContoroller::tweenType, platform::EaseNames())
      .ref(&SweepContoroller::allBtnLevel)
      .ref(&SweepContoroller::levelpagesRect);
}

// The tunable numbers are fields and the linked objects are references. The recorded rest places
// and scales are left out on purpose of their role: Start rebuilds them from these references. The
// entrance delays and the mission panel's durations are constants in the code, so they have no
// entry either.
void RegisterMenuAnimations(platform::TypeRegistry& registry) {
  using M = MainMenuAnimation;
  registry.add<M>("MainMenuAnimation")
      .op("OpenSettings", &M::OpenSettings)
      .op("CloseSettings", &M::CloseSettings)
      .op("OpenDailyMission", &M::OpenDailyMission)
      .op("CloseDailyMission", &M::CloseDailyMission)
      .field("settingsOpenDuration", &M::settingsOpenDuration)
      .field("settingsCloseDuration", &M::settingsCloseDuration)
      .field("logoDuration", &M::logoDuration)
      .field("buttonDuration", &M::buttonDuration)
      .field("topButtonDistance", &M::topButtonDistance)
      .field("bottomButtonDistance", &M::bottomButtonDistance)
      .field("enableIdleAnimation", &M::enableIdleAnimation)
      .field("logoIdleMove", &M::logoIdleMove)
      .field("logoIdleDuration", &M::logoIdleDuration)
      .field("missionPunchScale", &M::missionPunchScale)
      .field("missionPunchDuration", &M::missionPunchDuration)
      .field("missionPunchDelay", &M::missionPunchDelay)
      .ref(&M::settingsPanel)
      .ref(&M::settingsPanelRect)
      .ref(&M::dailyMissionPanel)
      .ref(&M::dailyMissionPanelRect)
      .ref(&M::settingsButton)
      .ref(&M::closeButton)
      .ref(&M::logo)
      .ref(&M::proverbButton)
      .ref(&M::combinedButton)
      .ref(&M::wordButton)
      .ref(&M::dailyMissionButton)
      .ref(&M::dailyRewardButton);
  // PlayAnimation is the entry for replaying the pop-in on demand. The coroutine handle is left
  // out, being private state of one running object.
  registry.add<LevelPageAnimation>("LevelPageAnimation")
      .op("PlayAnimation", &LevelPageAnimation::PlayAnimation)
      .field("rowDelay", &LevelPageAnimation::rowDelay)
      .field("duration", &LevelPageAnimation::duration)
      .field("startScale", &LevelPageAnimation::startScale)
      .field("rowTolerance", &LevelPageAnimation::rowTolerance);
}

}  // namespace

// The helpers do not depend on one another's entries. A new menu component has to be added to one
// of them before it can be found by name.
void RegisterMenuTypes() {
  platform::TypeRegistry& registry = platform::TypeRegistry::instance();
  RegisterMainMenu(registry);
  RegisterLevelPages(registry);
  RegisterMenuAnimations(registry);
  RegisterPanelAnimators(registry);
  RegisterClassValues();
}

}  // namespace kalameh
