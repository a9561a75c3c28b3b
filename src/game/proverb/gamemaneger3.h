#pragma once
// gamemaneger3: the play controller of the proverb scene "game3", one per scene.
//
// Before its first frame it reads the saved progress ("level3") and the level chosen on
// the level page (levelBtns::levelbtn, consumed and set back to 0), builds that level
// and counts the scene entry under "shemareshClick". A level start loads the record,
// lays the answer cells out row by row under the row anchors, generates the key letters
// from the answer (padded with random Persian letters, shuffled), hides the keys and
// starts the entrance, which shows them again one by one. A level started while an
// entrance runs first brings it to rest: every key shown, everything it was moving at
// its resting place. The grid's mechanics are the shared AnswerBoard's.
//
// Key presses fill the first empty unlocked cell; a cell press empties it and shows its
// key again; a full grid is checked at once. A win is shown once per level: the cells
// are destroyed, the keys come back, and a first solution is recorded in the completed
// list, counted for the daily missions and, at or beyond the saved progress, paid 5
// coins and saved as the new progress. The next action builds the following level in
// the same scene. Hints (10 coins) lock one random cell on its correct letter; the
// reveal (60 coins) wins the level at once.
//
// Every optional reference may be missing from the scene; the step that uses it is
// then skipped. Nothing here throws; bad content (an answer needing more rows than the
// scene has anchors, an empty table) is logged and never indexes past an array.
// Main thread only, like every component.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Vec.h"
#include "game/effects/WinPanelAnimation.h"
#include "game/play/AnswerBoard.h"
#include "game/play/AnswerCellOwner.h"
#include "game/play/PlayScreen.h"
#include "platform/routine/Behaviour.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RtlText.h"
#include "game/proverb/DataBase3.h"
#include "game/proverb/GameState3.h"
#include "game/proverb/ProverbProgress.h"

namespace platform {
class Random;
class Prefs;
}  // namespace platform

namespace kalameh {

class gamemaneger3 : public platform::Behaviour, public AnswerCellOwner {
 public:
  // Preference key of the saved progress: index of the next proverb to solve in order.
  static constexpr char LevelKey[] = "level3";
  // Preference key of the completed-levels list (see ProverbCompletedList).
  static constexpr char CompletedLevelsKey[] = "Proverb_Completed_Levels";
  // Play never goes beyond this index, whatever the table holds.
  static constexpr int kLastLevelIndex = 64;
  static constexpr int kHintPrice = 10;
  static constexpr int kRevealPrice = 60;
  static constexpr int kWinReward = 5;

  // --- level data and grid ---
  platform::Ref<platform::Image> ImgSoal;        // shows the question picture
  std::vector<DataBase3> DB;                     // the level table, by level index
  int Level = 0;                                 // current level index, from 0
  platform::Ref<platform::GameObject> pref_btn;  // template of one answer cell (carries a TxtBtn)
  // Parents of the answer cells, one per row, top row first; they hang below this
  // controller's object and stand at local x 0 whenever a level is built.
  std::vector<platform::Ref<platform::Transform>> Rows;
  std::vector<std::u16string> Answer;            // the current record's words
  std::vector<std::string> AnswerBarandastring;  // the current record's display text
  int NumChar = 0;                               // number of answer cells
  std::vector<char16_t> GetAnswer;               // the letter in each cell; 0 is empty
  std::vector<platform::Ref<platform::GameObject>> AllText;    // the cells, by global letter index
  std::vector<platform::Ref<platform::GameObject>> EnterBtns;  // the key that filled each cell, or none
  std::vector<bool> helpLocked;                  // revealed by a hint: the cell no longer changes
  int counter = 0;                               // cells created so far
  int move = 0;                                  // offset of the next cell in its row, 0 or negative
  int RowsConter = 0;                            // index in Rows of the row being filled
  std::vector<platform::Ref<platform::GameObject>> btnChar;  // the keys found at the level start
  std::vector<char16_t> BtnCharacter;            // the generated letters, by key index

  // --- play ---
  platform::Ref<platform::Image> Imgjavab;          // answer picture after a win
  platform::Ref<platform::Label> AnswerBaranda;     // proverb text after a win
  platform::Ref<platform::Label> chakoshTedadText;  // hammer count after a win
  platform::Ref<platform::Button> btnhelp;          // the hint button
  // The win panel. Until the win panel component exists this names any component on
  // the panel's object; its registered operation "PlayAnimation" is called when shown.
  platform::Ref<WinPanelAnimation> winPanelAnimation;
  platform::AudioClip btnclickaudio, btncleneaudio, wrongaudio, winaudio;
  platform::AudioClip chakoshaudio, btnsClickPlay, helpaudio;
  platform::Ref<platform::AudioSource> AudioSource_;  // "_AudioSource": this object's own
  platform::Ref<platform::RtlText> levelText;       // the level caption
  platform::Ref<platform::GameObject> pref_enfegar; // template of the burst after a win
  int emtiyaz = 0;         // copy of the coin balance, refreshed every frame
  int levelbtns = 0;       // level number chosen on the level page (from 1), 0 when none
  int num = 0;             // cells that hold a letter
  GameState3 CurrenState = GameState3::Redy;
  platform::Vec3 initialPosition;  // this object's world position before the first frame
  int shemareshClick = 0;  // mirror of "shemareshClick"
  bool currentLevelFinished = false;  // from the level's first win until the next level is built

  // --- hints ---
  int adrewardpelorin = 0;  // last value read from "adpelorin"

  // --- entrance ---
  std::vector<platform::Ref<platform::Transform>> bottomButtons;  // brought in last, in order
  platform::RoutineHandle entranceAnimation;                      // the entrance running, if any

  void Start() override;
  void Update() override;

  // --- level data and grid ---
  // Selects and loads the record for Level (clamped to the table; a value beyond it is
  // also saved back as the progress).
  void GetDataFromDataBase();
  // Creates the cells of word Get_i in the current row.
  void CreatGameObject(int Get_i);
  // The key letters for this answer and this many keys (see ProverbKeyLetters).
  std::vector<char16_t> GenerateBtnCharactersFromAnswer(const std::vector<std::u16string>& answers,
                                                        int buttonCount);
  // Finds the shown keys and gives each its letter.
  void setDataForBtns();

  // --- play ---
  // Enters a state; Redy is the level start.
  void GetState(GameState3 Get);
  // The same by number (0 Redy, 1 InGame, 2 WinGame), for callers by name; any other
  // number is refused with an error.
  void GetState(int Get);
  // Types letter get from key gm. After a win it changes nothing.
  void GetChar(char16_t get, platform::GameObject& gm);
  // Empties cell GetId (not a hinted one) and shows its key again.
  void cleanchar(int GetId) override;
  // Tests a full grid; a match records the win.
  void checkAnswer();
  // Fills the answer overlay with the level just solved.
  void branda();
  // Closes the win panel and builds the next level.
  void nextMarhala();
  void GoToNextLevel();
  // Destroys the cells and shows every key again.
  void ClearLevel();
  // Back to the main menu.
  void shafhaStart();
  // The answer overlay's way on: nextMarhala.
  void GoOnAfterOverlay() override;
  // A proverb scene's cells belong to the proverb controller, whichever else is there.
  int OwnerClaim() const override { return 1; }
  void PlaySound(const platform::AudioClip& clip);
  bool IsProverbLevelCompleted(int level);
  // Adds level to the completed list; the store is not saved here (callers save).
  void SaveProverbLevelCompleted(int level);
  void UpdateLevelText();

  // --- hints and reveal ---
  void GetHelp();
  void helpjavab();
  // The correct letter of a cell; a space for an index outside the answer.
  char16_t GetCorrectCharAtIndex(int globalIndex) const;
  void adpelorinShow();
  void sedaChakosh();
  void tabligh();
  void playHelpSound();

  // --- entrance ---
  void StartEntranceAnimation();
  platform::Routine EntranceAnimation();
  platform::Routine AnimateSingleObject(platform::Ref<platform::Transform> target, float distance, float duration);

 private:
  platform::Prefs& prefs() const;
  platform::Random& random() const;
  ProverbProgress progress() const;
  void StartLevel();
  void ApplyLevelCap();
  void BuildAnswerGrid();
  void RecordWin(int level);
  // The win of level, first solution or not: recorded when first, then the win state,
  // and Level moves on past it.
  void WinLevel(int level, bool firstSolution);
  // A first solution of level: the list, progress and coins (when it is at or beyond the
  // progress) and the mission count, saved together.
  void RecordFirstSolution(int level);
  void EnterWinState();
  // The shared answer grid and what surrounds it, over this controller's fields.
  AnswerBoard board();
  PlayScreen screen();
  AnswerBoard::Moves entranceMoves_;  // what the entrance is moving now
};

}  // namespace kalameh
