#pragma once
// PlayScreen: what surrounds the answer grid on both play screens — the controller's
// sound player, the hint button, the level caption, the keys, the answer overlay and
// the win panel, the sibling-game promotion and the transition counter that paces the
// interstitials.
//
// Like AnswerBoard it keeps no state of its own: the fields stay on the controller (the
// dump, scripted `call`s and the scenes name them there), which hands them over as
// `Fields` each time it asks for a screen. A screen is a short-lived view, valid while
// that controller lives, and never stored. What the controllers do differently (the
// caption's words, which picture the overlay shows, the interstitial's mark, the key
// component) is passed in. Main thread only.

#include <cstddef>
#include <string>
#include <vector>

#include "game/effects/WinPanelAnimation.h"
#include "platform/object/GameObject.h"
#include "platform/routine/Behaviour.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RtlText.h"
#include "game/play/AnswerBoard.h"

namespace kalameh {

class PlayScreen {
 public:
  // The controller's fields the screen reads and writes.
  struct Fields {
    const platform::Ref<platform::AudioSource>& audio;          // the controller's own player
    const platform::Ref<platform::Button>& help;                // the hint button
    const platform::Ref<platform::RtlText>& caption;            // the level caption
    const platform::Ref<platform::Image>& answerPicture;        // the overlay's picture
    const platform::Ref<platform::Label>& answerText;           // the overlay's text
    const std::vector<std::string>& answerStrings;              // the level's display strings
    const platform::Ref<platform::Label>& hammers;              // the hammer count at a win
    const platform::Ref<platform::GameObject>& burst;           // the burst template
    const platform::Ref<WinPanelAnimation>& winPanel;           // the win panel
    std::vector<platform::Ref<platform::GameObject>>& keys;     // the level's keys
    int& adReward;                                              // last "adpelorin" read
    int& transitions;                                           // mirror of "shemareshClick"
  };

  // The tag every letter key carries.
  static constexpr char kKeyTag[] = "btnCharacter";

  PlayScreen(platform::Behaviour& owner, Fields fields) : owner_(owner), f_(fields) {}
  // The screen over a controller's fields of these names; both play controllers name
  // them alike.
  template <class Controller>
  static PlayScreen Over(Controller& c) {
    return PlayScreen(c, {c.AudioSource_, c.btnhelp, c.levelText, c.Imgjavab, c.AnswerBaranda, c.AnswerBarandastring,
                          c.chakoshTedadText, c.pref_enfegar, c.winPanelAnimation, c.btnChar, c.adrewardpelorin,
                          c.shemareshClick});
  }

  // Plays a clip on the controller's player; nothing without a player or a clip.
  void play(const platform::AudioClip& clip) const;
  void setHelp(bool interactable) const;
  // A wrong answer: the owner's Animator (when any) gets "miss" and `wrong` plays.
  void tellMiss(const platform::AudioClip& wrong) const;
  // Back to the main menu with a click; no level stays chosen on the level page.
  void backToMenu(const platform::AudioClip& click) const;
  // A first solution counts for the day's missions through `complete` (none: nothing
  // is counted); without a mission manager in the game `missing` is logged instead.
  void reportMission(void (*complete)(int), int level, const char* missing) const;
  // The caption: `words` and the 1-based number of the 0-based level, Persian digits.
  void showCaption(const char* words, int level) const;

  // Whether `number` names a state, 0 to `last`; another is refused with an error in the
  // log: `refusal`, the number, then `after`.
  bool namesState(int number, int last, const char* refusal, const char* after = "") const;
  // A level beyond `cap` is held there: the update prompt plays, the level and the
  // progress under `key` become the cap (the store is not saved here) and the hint button
  // is switched off. True when the level was held.
  bool holdAtCap(int& level, int cap, const char* key) const;

  // --- the keys ---
  // Hides every tagged key of the scene, shown or not.
  void hideKeys() const;
  // The shown tagged keys become the level's keys, in the scene's order; their count.
  std::size_t findKeys() const;
  // Gives key i letter i (as far as both go) through its Key component.
  template <class Key>
  void giveLetters(const std::vector<char16_t>& letters) const {
    for (std::size_t i = 0; i < f_.keys.size() && i < letters.size(); ++i)
      if (platform::GameObject* key = f_.keys[i].get())
        if (Key* letterKey = key->GetComponent<Key>()) letterKey->SetCharacter(letters[i]);
  }

  // --- the win ---
  // The answer overlay for the level just solved: its picture (when given), its first
  // display string, and the burst.
  void fillOverlay(const platform::Picture* picture) const;
  // The hammer count at a win.
  void showHammers() const;
  // After the overlay: the win panel opens, the cells go, every key that filled one
  // shows again (`forgetKeys` also drops the records) and the grid goes back home.
  void clearBoardForWin(AnswerBoard board, bool forgetKeys, platform::Vec3 gridHome) const;

  // --- promotion and pacing ---
  // Slides the sibling-game promotion in, when the scene has one.
  void showPromotion() const;
  // Too few coins: the coin alarm plays and, while the sibling reward is untaken, the
  // promotion follows `promotionDelay` seconds later (the owner's "adpelorinShow").
  void refuseForCoins(double promotionDelay) const;
  // A scene entry counts as a transition: the counter is read, raised and saved.
  void countSceneEntry() const;
  // A level transition: the counter rises; at `interstitialMark` an interstitial shows
  // (when the scene has one) and the count starts again; the counter is saved.
  void countTransition(int interstitialMark) const;

 private:
  platform::Behaviour& owner_;
  Fields f_;
};

}  // namespace kalameh
