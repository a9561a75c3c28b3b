#pragma once
// gamemaneger: the play controller of the picture scenes "game" (category 1, picture to
// word) and "game2" (category 2, combined pictures).
//
// It owns the scene's level table and, for the level being played, the answer grid:
// one answer cell per letter, laid out in rows from right to left below the row
// anchors `Rows`, which the scene places under the controller's own object (called the
// grid: moving it moves every row). It picks the level (the one chosen on a level page,
// else the saved frontier), builds it, takes letters from the keys, empties cells on
// request, checks the answer once every cell is full, and on a win credits the first
// solution, advances the frontier, reports to the day's missions and opens the win
// panel, whose next button goes on to the following level in the same scene.
//
// Moments: the scene entry is counted when the controller is created (Awake); the scene
// starts before the first frame (Start); every frame the coin copy `emtiyaz` follows the
// balance. Everything else is called by the keys, the cells, the scene's buttons and
// animation events, or other components, always on the main thread.
//
// After a level has been built, GetAnswer, AllText, EnterBtns and isRevealedByHelp have
// NumChar elements, element i of each belonging to the cell of global letter index i
// (letters counted word by word from the first), whose TxtBtn.Id is i. A slot of AllText
// may be none when the scene lacked the cell template or the rows to place that cell.
//
// Damaged data never crashes the controller:
// - a saved frontier below 0 reads as 0 wherever it is read, so the first win heals it;
// - a table shorter than a category's 513 / 174 records makes its last index the cap
//   (level start, saved cap, first-win credit), with one warning at the scene start;
//   an index with no record loads nothing;
// - an answer needing more rows than the scene's anchors is laid out as far as the
//   anchors go, with an error in the log;
// - coin and counter arithmetic stops at the 32-bit limits.
//
// Collaborators are found by type when needed and skipped when the scene has none:
// banner, update, animemtiyazStart, AdOrvel, adpelorin, alarmAnim; the mission manager through
// DailyMissionManager.Instance.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/Vec.h"
#include "platform/routine/Behaviour.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RtlText.h"
#include "game/effects/WinPanelAnimation.h"
#include "game/play/AnswerBoard.h"
#include "game/play/AnswerCellOwner.h"
#include "game/play/PlayScreen.h"
#include "game/play/DataBase.h"
#include "game/play/GameState.h"

namespace kalameh {

class TxtBtn;

class gamemaneger : public platform::Behaviour, public AnswerCellOwner {
 public:
  // Highest level index of each category, when its table holds every record.
  static constexpr int kLastLevel1 = 512;
  static constexpr int kLastLevel2 = 173;
  // Coins for the first solution of the frontier level.
  static constexpr std::int32_t kFirstWinCoins = 5;
  // A hint costs this much and is refused below it.
  static constexpr std::int32_t kHintPrice = 10;
  // Seconds from a hint refused for lack of coins to the sibling-game promotion.
  static constexpr double kPromotionAfterRefusedHint = 2.0;
  // The entrance: durations (seconds) and drops (layout units) of one rise, the
  // question picture's pop, and the pauses after each group.
  static constexpr double kQuestionPop = 0.22;
  static constexpr float kPopStartScale = 0.75f;
  static constexpr double kCellRise = 0.22;
  static constexpr float kCellDrop = 90;
  static constexpr double kLetterRise = 0.16;
  static constexpr float kLetterDrop = 55;
  static constexpr double kBottomRise = 0.22;
  static constexpr float kBottomDrop = 70;
  static constexpr double kCellsPause = 0.12;
  static constexpr double kLettersPause = 0.12;
  static constexpr double kBottomPause = 0.15;

  // --- fields, in the order the game declares them; (scene) ones are set by the scene ---
  int adrewardpelorin = 0;                  // last value read from "adpelorin"
  platform::AudioClip btnclickaudio;        // (scene) a letter is placed
  platform::AudioClip btncleneaudio;        // (scene) an answer cell is tapped
  platform::AudioClip wrongaudio;           // (scene) per wrong letter of a wrong answer
  platform::AudioClip winaudio;             // (scene) a right answer
  platform::AudioClip chakoshaudio;         // (scene) the hammer
  platform::AudioClip btnsClickPlay;        // (scene) an ordinary button click
  platform::AudioClip helpaudio;            // (scene) a hint
  platform::Ref<platform::AudioSource> AudioSource_;  // the controller's own sound player
  GameState CurrenState = GameState::Redy;
  int Level = 0;       // 0-based index of the current category-1 level
  int levelbtns = 0;   // copy of levelBtns.levelbtn taken at the scene start
  int Level2 = 3;      // 0-based index of the current category-2 level
  int levelbtns2 = 0;  // copy of levelBtns.levelbtn2 taken at the scene start
  int dastaBandy = 0;  // the category played here: 1 or 2
  int shemareshClick = 0;                   // transition counter, mirrored in "shemareshClick"
  platform::Ref<platform::Image> ImgSoal;   // (scene) the question picture
  platform::Ref<platform::Image> Imgjavab;  // (scene) the answer overlay's picture
  std::vector<char16_t> BtnCharacter;       // the current level's key letters
  std::vector<std::u16string> Answer;       // the current level's answer words
  platform::Ref<platform::Label> AnswerBaranda;    // (scene) the answer overlay's text
  std::vector<std::string> AnswerBarandastring;    // the current level's display strings
  platform::Ref<platform::Label> chakoshTedadText; // (scene) the hammer count at a win
  platform::Ref<platform::RtlText> levelText;      // (scene) the level caption
  std::vector<DataBase> DB;                        // (scene) the level table, by level index
  std::vector<platform::Ref<platform::GameObject>> AllText;    // the cells, by global letter index
  std::vector<platform::Ref<platform::GameObject>> EnterBtns;  // per cell: the key whose letter it holds
  platform::Ref<platform::GameObject> pref_btn;     // (scene) the cell template (carries a TxtBtn)
  platform::Ref<platform::GameObject> pref_enfegar; // (scene) the burst template
  std::vector<char16_t> GetAnswer;  // the letter in each cell; 0: empty
  int num = 0;          // filled cells
  int counter = 0;      // global letter index of the next cell to create
  int move = 0;         // layout units: offset of the next cell within the current row
  int NumChar = 0;      // cells of the current answer
  int RowsConter = 0;   // index of the row being filled
  std::vector<platform::Ref<platform::Transform>> Rows;  // (scene) row anchors, first row first
  int emtiyaz = 0;      // the balance, copied every frame; prices are tested against it
  std::vector<platform::Ref<platform::GameObject>> btnChar;  // the current level's keys
  platform::Ref<platform::Button> btnhelp;                   // (scene) the hint button
  platform::Ref<WinPanelAnimation> winPanelAnimation;  // (scene) the win panel
  platform::Vec3 initialPosition;      // the grid's world position at the scene start
  std::vector<bool> isRevealedByHelp;  // per cell: revealed by a hint
  bool answerChecked = false;          // the current answer has been accepted
  std::vector<platform::Ref<platform::GameObject>> BottomButtons;  // (scene) bottom-row buttons
  float answerCellDelay = 0.055f;    // seconds
  float letterButtonDelay = 0.035f;  // seconds
  float bottomButtonDelay = 0.08f;   // seconds
  bool isStageAnimating = false;     // the level's entrance is running: key taps and hints refused

  // --- lifecycle ---
  // The scene entry counts as a transition: "shemareshClick" + 1, saved.
  void Awake() override;
  // The scene start: grid position, banner, category, saved frontier, the first level.
  void Start() override;
  // The coin copy follows the balance.
  void Update() override;

  // --- play ---
  // Sets the state and carries out its entry steps (Redy: the level start; WinGame: the
  // win steps; InGame: nothing more).
  void GetState(GameState Get);
  // The same by the state's number (0, 1, 2), for scene bindings and scripted calls;
  // other numbers are refused with an error.
  void GetStateByNumber(int Get);
  // A key was tapped: its letter goes into the first empty cell not revealed by a hint,
  // and the key gm hides. Refused while the entrance runs and after the win.
  void GetChar(char16_t get, platform::GameObject* gm);
  // A cell was tapped: it gives its letter back and its key shows again. Out-of-range
  // indices and revealed cells are ignored; not blocked by the state or the entrance.
  void cleanchar(int GetId) override;
  // Once every cell is full: a wrong answer fires "miss" and the wrong sound per wrong
  // letter of the first wrong word; a right one wins the level.
  void checkAnswer();
  // Whether the level just solved is the saved frontier of its category.
  bool IsFirstTimeCompletingLevel() const;
  // Fills the answer overlay (picture, text, burst) for the level just solved.
  void branda();
  // The win panel's next button: closes the panel, then the level transition.
  void nextMarhala();
  // The level transition: counts it, maybe an interstitial or the promotion, maybe the
  // milestone panel, then the next level's start.
  void GoToNextLevel();
  // The level caption: "مرحله " and the 1-based level number in Persian digits.
  void UpdateLevelText();
  // The number's decimal text with Persian digits (U+06F0 to U+06F9); a minus sign stays.
  static std::string ToPersianNumber(int number);
  // Back to the main menu.
  void shafhaStart();
  // The answer overlay's way on: the level starts afresh (Redy).
  void GoOnAfterOverlay() override;
  // The picture controller yields the cells to a proverb controller in the same scene.
  int OwnerClaim() const override { return 0; }

  // --- level data and grid ---
  // Loads the current level's record of the category into the controller; an index
  // with no record loads nothing (an error in the log).
  void GetDataFromDataBase();
  // Finds the shown keys and gives them the level's letters, in key order.
  void setDataForBtns();
  // Creates the cells of word Get_i of Answer in the current row.
  void CreatGameObject(int Get_i);

  // --- hints, hammer and promotion ---
  // The hint button: for kHintPrice coins one cell not yet revealed, chosen uniformly,
  // gets its right letter in green and is locked; the keys of the player's other
  // letters show again. Refused after the win and while the entrance runs; too few
  // coins play the coin alarm (and, while the sibling reward is untaken, bring the
  // promotion 2 s later) and change nothing; no cell left to reveal charges nothing.
  // When every cell then holds a letter the answer is checked at once.
  void GetHelp();
  // The right letter of the cell with this global letter index; a space (code 32) for
  // an index outside the answer.
  char16_t GetCorrectCharAtIndex(int globalIndex) const;
  // Slides the sibling-game promotion in (scheduled by a refused hint and by the level
  // transition); nothing when the scene has none.
  void adpelorinShow();
  // The hammer's sound; bound in the scene.
  void sedaChakosh();
  // An ordinary button's click; bound in the scene.
  void tabligh();

  // --- the entrance (timed routines, stepped from each frame's elapsed game time) ---
  // The whole sequence: the question picture, the cells, the keys (which it shows one
  // by one), the bottom buttons. isStageAnimating is true from the call (the body runs
  // at once to its first wait) until the last group's pause is over. Started at the end
  // of every level start; only the end of the scene or the next level start ends it
  // early. Rises started last run on after the sequence has ended.
  platform::Routine PlayStageEnterAnimation();
  // Starts PlayStageEnterAnimation; the level start, scene bindings and scripted calls
  // use this. An entrance still running is brought to its end first (see below).
  void StartStageEnterAnimation();
  platform::Routine AnimateQuestionImage();
  platform::Routine AnimateAnswerCells();
  platform::Routine AnimateLetterButtons();
  platform::Routine AnimateBottomButtons();
  // The rise of one object from below its resting place; a cell also grows from 0.75 to
  // scale 1 with a little overshoot. Each ends exactly at rest; a destroyed target ends
  // the rise at once.
  platform::Routine AnimateSingleCell(platform::Ref<platform::Transform> target);
  platform::Routine AnimateSingleLetter(platform::Ref<platform::Transform> target);
  platform::Routine AnimateSingleBottomButton(platform::Ref<platform::Transform> target);

  // The last level index of a category as this table allows: the full cap, or the
  // table's last index when it holds fewer records (0 for an empty table).
  int lastLevel(int fullCap) const;

 private:
  void startLevel();
  void enterWin();
  void reportToMissions();
  void buildGrid();
  bool answerMatches();
  AnswerBoard::Moves entranceMoves_;     // what the entrance is moving now
  platform::RoutineHandle entrance_;      // the running sequence, if any
  // A level started again while its entrance runs is first brought to rest (see
  // AnswerBoard::Settle).
  void settleEntrance();
  void transitionAtOnce();
  int cellCount() const { return static_cast<int>(GetAnswer.size()); }
  // The shared answer grid and what surrounds it, over this controller's fields.
  AnswerBoard board();
  PlayScreen screen();
};

}  // namespace kalameh
