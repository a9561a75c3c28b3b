/*
 * Handles what surrounds the answer grid by acting on the controller's own fields through
 * references, so a changed key list, counter or reward value is in the controller at once. Scene
 * objects and components are looked up at each call, and one that is not found drops its own step
 * while the rest still runs. The preference store is used without a test and has to exist before
 * the cap, coin and transition methods run. Two sequences matter: the overlay is filled before the
 * board is cleared at a win, and a scene entry is counted before its level transitions.
 */
#include "game/play/PlayScreen.h"

#include "game/ads/AdOrvel.h"
#include "game/state/SaturatingAdd.h"
#include "game/menu/alarmAnim.h"
#include "game/menu/levelBtns.h"
#include "game/menu/update.h"
#include "game/missions/DailyMissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/Engine.h"
#include "platform/services/Services.h"
#include "game/play/adpelorin.h"
#include "game/state/PrefKeys.h"
#include "game/state/emtiyazmanager.h"
#include "game/play/ToPersianNumber.h"

namespace kalameh {

namespace {
constexpr char kMissTrigger[] = "miss";
}  // namespace

void PlayScreen::play(const platform::AudioClip& clip) const {
  if (platform::AudioSource* player = f_.audio.get()) player->PlayOneShot(clip);
}

void PlayScreen::setHelp(bool interactable) const {
  if (platform::Button* button = f_.help.get()) button->setInteractable(interactable);
}

void PlayScreen::tellMiss(const platform::AudioClip& wrong) const {
  if (platform::Animator* animator = owner_.GetComponent<platform::Animator>()) animator->SetTrigger(kMissTrigger);
  play(wrong);
}

void PlayScreen::backToMenu(const platform::AudioClip& click) const {
  play(click);
  owner_.engine().scenes().LoadScene("start");  // the load comes at the end of the frame
  // The choice is a static value that a scene load does not reset, so it is zeroed by hand.
  levelBtns::levelbtn = 0;
}

void PlayScreen::reportMission(void (*complete)(int), int level, const char* missing) const {
  // The manager is tested before `complete`, so its absence is logged even when there is nothing
  // to count.
  if (!DailyMissionManager::Instance.get())
    owner_.engine().log().warning(missing);
  else if (complete)
    complete(level);
}

void PlayScreen::showCaption(const char* words, int level) const {
  if (platform::RtlText* text = f_.caption.get())
    text->setText(std::string(words) + ToPersianNumber(SaturatingAdd(level, 1)));
}

bool PlayScreen::namesState(int number, int last, const char* refusal, const char* after) const {
  if (number >= 0 && number <= last) return true;
  owner_.engine().log().error(refusal + std::to_string(number) + after);
  return false;
}

bool PlayScreen::holdAtCap(int& level, int cap, const char* key) const {
  // The cap itself is playable: with cap 10, level 10 passes and 11 becomes 10. A second call then
  // returns false, because the level now equals the cap.
  if (level <= cap) return false;
  if (update* prompt = owner_.engine().FindObjectOfType<update>()) prompt->playAnimupdate();
  level = cap;
  owner_.engine().services().prefs->SetInt(key, cap);
  setHelp(false);
  return true;
}

// ---------------------------------------------------------------- the keys

void PlayScreen::hideKeys() const {
  // The controller's key list is left alone here and keeps its old entries until findKeys runs.
  for (platform::GameObject* key : owner_.engine().FindGameObjectsWithTag(kKeyTag)) key->SetActive(false);
}

std::size_t PlayScreen::findKeys() const {
  // Emptied first, so that a repeated call replaces the level's keys instead of doubling them.
  f_.keys.clear();
  for (platform::GameObject* key : owner_.engine().FindGameObjectsWithTag(kKeyTag)) f_.keys.emplace_back(key);
  return f_.keys.size();
}

// ---------------------------------------------------------------- the win

void PlayScreen::fillOverlay(const platform::Picture* picture) const {
  // Without a picture or a display string the overlay keeps what it showed before; the burst is
  // started either way.
  if (platform::Image* image = f_.answerPicture.get(); image && picture) image->setPicture(*picture);
  if (platform::Label* text = f_.answerText.get(); text && !f_.answerStrings.empty())
    text->setText(f_.answerStrings.front());
  AnswerBoard::Burst(owner_, f_.burst.get());
}

void PlayScreen::showHammers() const {
  if (platform::Label* text = f_.hammers.get()) text->setText(std::to_string(emtiyazmanager::chakoshTedad));
}

void PlayScreen::clearBoardForWin(AnswerBoard board, bool forgetKeys, platform::Vec3 gridHome) const {
  AnswerBoard::OpenWinPanel(f_.winPanel.get());
  board.destroyCells();
  board.showTypedKeys(forgetKeys);
  board.putGridBack(gridHome);
}

// ---------------------------------------------------------------- promotion and pacing

void PlayScreen::showPromotion() const {
  if (adpelorin* promotion = owner_.engine().FindObjectOfType<adpelorin>()) promotion->adin();
}

void PlayScreen::refuseForCoins(double promotionDelay) const {
  if (alarmAnim* alarm = owner_.engine().FindObjectOfType<alarmAnim>()) alarm->alarmAnimation();
  // Zero means unpaid: the promotion's install button sets this flag to 1 when it pays.
  f_.adReward = owner_.engine().services().prefs->GetInt(PrefKeys::kAdpelorin);
  if (f_.adReward == 0) owner_.Invoke("adpelorinShow", promotionDelay);
}

void PlayScreen::countSceneEntry() const {
  platform::Prefs& prefs = *owner_.engine().services().prefs;
  // Counts on from the stored value, which replaces whatever the controller held.
  f_.transitions = SaturatingAdd(prefs.GetInt(PrefKeys::kShemareshClick), 1);
  prefs.SetInt(PrefKeys::kShemareshClick, f_.transitions);
  prefs.Save();
}

void PlayScreen::countTransition(int interstitialMark) const {
  // Counts on from the controller's copy, not the store, so without an earlier countSceneEntry the
  // saved count would be overwritten by a wrong one.
  f_.transitions = SaturatingAdd(f_.transitions, 1);
  // A scene entry can reach the mark without showing anything, hence the test for "at least": with
  // mark 5, an entry that makes 5 is followed by a transition that makes 6, shows the interstitial
  // and stores 0.
  if (f_.transitions >= interstitialMark) {
    if (AdOrvel* interstitial = owner_.engine().FindObjectOfType<AdOrvel>()) interstitial->Show();
    f_.transitions = 0;
  }
  platform::Prefs& prefs = *owner_.engine().services().prefs;
  prefs.SetInt(PrefKeys::kShemareshClick, f_.transitions);
  prefs.Save();
}

}  // namespace kalameh
