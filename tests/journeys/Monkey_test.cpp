// A seeded monkey: tens of thousands of random taps on whatever buttons the game shows,
// across every scene, with random answers of the time source and the ad network and a
// device clock that moves on now and then. After every tap the game must still be sound:
// no exception, no error line in the log, and the play controllers' bookkeeping right
// (outside a win the filled count is the number of cells holding a letter, every cell a
// hint revealed holds and shows its right letter, and the balance never goes below zero).
//
// KALAMEH_MONKEY_TAPS raises the count for soak runs; KALAMEH_MONKEY_SEED picks another
// sequence. A failure names the seed, the tap and the last taps, so it can be replayed.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/HeadlessRunner.h"
#include "platform/object/ClassValues.h"
#include "platform/object/FieldJson.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputSystem.h"
#include "game/play/TxtBtn.h"
#include "game/play/gamemaneger.h"
#include "game/proverb/gamemaneger3.h"
#include "game/scenes/GameScenes.h"
#include "game/levels/LevelTables.h"
#include "game/state/emtiyazmanager.h"
#include "support/RunProcess.h"

namespace kalameh::test {
namespace {

using platform::GameObject;

long EnvNumber(const char* name, long fallback) {
  const char* value = std::getenv(name);
  if (!value || !*value) return fallback;
  char* end = nullptr;
  const long n = std::strtol(value, &end, 10);
  return end && *end == '\0' && n > 0 ? n : fallback;
}

// "Tue, 22 Dec 2026 20:29:00 GMT", the form of an HTTP Date header.
std::string HttpDate(platform::UtcTime t) {
  using namespace std::chrono;
  static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> time{floor<seconds>(t - day)};
  char text[40];
  std::snprintf(text, sizeof text, "%s, %02u %s %d %02ld:%02ld:%02ld GMT", kDays[weekday{day}.c_encoding()],
                static_cast<unsigned>(ymd.day()), kMonths[static_cast<unsigned>(ymd.month()) - 1],
                static_cast<int>(ymd.year()), static_cast<long>(time.hours().count()),
                static_cast<long>(time.minutes().count()), static_cast<long>(time.seconds().count()));
  return text;
}

// Whether the object's centre lies on the 1080 x 1920 screen (canvas units, origin at the centre).
bool OnScreen(const GameObject& object) {
  const platform::Vec3 p = object.transform().position();
  return std::abs(p.x) <= 540 && std::abs(p.y) <= 960;
}

std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const platform::Transform* p = object.transform().parent(); p; p = p->parent())
    path = p->gameObject().name() + "/" + path;
  return path;
}

// The letter a cell shows, "" for none.
std::string ShownLetter(const GameObject* cell) {
  const TxtBtn* txt = cell ? cell->GetComponent<TxtBtn>() : nullptr;
  const platform::Label* label = txt ? txt->Txt1.get() : nullptr;
  return label ? label->text() : "<no cell>";
}

std::string Letter(char16_t c) { return c == 0 ? std::string() : platform::ToUtf8(std::u16string(1, c)); }

// What must hold of a play controller after every tap; "" when it does.
template <class Controller, class Revealed>
std::string CheckGrid(const Controller& c, bool won, const Revealed& revealed, long& revealedSeen) {
  std::ostringstream fault;
  if (!won) {
    int filled = 0;
    for (char16_t letter : c.GetAnswer) filled += letter != 0;
    if (c.num != filled) fault << "num " << c.num << " but " << filled << " cells hold a letter; ";
    for (std::size_t i = 0; i < revealed.size() && i < c.GetAnswer.size(); ++i) {
      if (!revealed[i]) continue;
      ++revealedSeen;
      const char16_t right = c.GetCorrectCharAtIndex(static_cast<int>(i));
      if (c.GetAnswer[i] != right)
        fault << "revealed cell " << i << " holds \"" << Letter(c.GetAnswer[i]) << "\", not \"" << Letter(right) << "\"; ";
      const GameObject* cell = i < c.AllText.size() ? c.AllText[i].get() : nullptr;
      if (cell && ShownLetter(cell) != Letter(right))
        fault << "revealed cell " << i << " shows \"" << ShownLetter(cell) << "\"; ";
    }
  }
  return fault.str();
}

class MonkeyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LevelTables::LoadAll(ContentDir()); }
  void SetUp() override { platform::ClassValues::instance().ResetAll(); }
};

class Monkey {
 public:
  Monkey(unsigned seed, headless::HeadlessRunner& runner) : rng_(seed), runner_(runner) {}

  // One random tap and the frames after it; "" when everything still holds, else what broke.
  std::string Step(long tap) {
    ScriptTheWorld();
    GameObject* target = PickButton();
    const std::string scene = runner_.engine().scenes().activeSceneName();
    const std::string path = target ? PathOf(*target) : std::string("<nothing shown>");
    Remember(scene + ": " + path);
    scenes_.insert(scene);
    try {
      if (target) runner_.engine().system<platform::InputSystem>().QueuePressAtCentreOf(*target);
      for (int f = FramesAfterTap(); f > 0; --f) Frame();
    } catch (const std::exception& e) {
      return "tap " + std::to_string(tap) + " threw " + e.what();
    }
    std::string fault = ErrorLines() + Bookkeeping();
    return fault.empty() ? fault : "tap " + std::to_string(tap) + ": " + fault + "\nlast taps:\n" + History();
  }

  const std::set<std::string>& scenes() const { return scenes_; }
  long wins() const { return wins_; }
  // Revealed cells checked, summed over the taps.
  long revealedSeen() const { return revealedSeen_; }

 private:
  void Frame() {
    runner_.engine().Step(headless::HeadlessRunner::kFrameStep);
    runner_.engine().takeQuitRequest();  // the quit button: the run goes on, as the runner's does
  }

  // Mostly a few frames, as fast fingers give; now and then a pause long enough for an
  // entrance, a win panel or a coin flight to finish.
  int FramesAfterTap() {
    const int roll = std::uniform_int_distribution<int>(0, 99)(rng_);
    if (roll < 2) return 150;
    if (roll < 8) return 30;
    return std::uniform_int_distribution<int>(1, 4)(rng_);
  }

  // Random answers of the network and the ad network, and a clock that sometimes moves
  // to the next day (or back an hour), so claims meet every kind of answer.
  void ScriptTheWorld() {
    auto& services = runner_.services();
    std::uniform_int_distribution<int> pick(0, 99);
    if (pick(rng_) < 5) {
      using Request = platform::HeadlessAdSdk::RequestAnswer;
      const Request answers[] = {Request::Fill, Request::Fill, Request::Empty, Request::Error};
      services.ads()->scriptRequest(answers[pick(rng_) % 4]);
    }
    if (pick(rng_) < 5) {
      using Show = platform::HeadlessAdSdk::ShowOutcome;
      const Show outcomes[] = {Show::Reward, Show::Reward, Show::Close, Show::Error};
      services.ads()->scriptShow(outcomes[pick(rng_) % 4]);
    }
    if (pick(rng_) < 4 && services.http()->answersWaiting() < 4) {
      const int kind = pick(rng_) % 6;
      const platform::UtcTime now = services.clock()->utcNow();
      if (kind == 0) services.http()->answerRefuse();
      else if (kind == 1) services.http()->answerHang();
      else if (kind == 2) services.http()->answerStatus(503, HttpDate(now));
      else if (kind == 3) services.http()->answerStatus(200, "");
      else services.http()->answerStatus(200, HttpDate(now));
    }
    const int clockRoll = pick(rng_);
    if (clockRoll == 0) services.clock()->setLocal(services.clock()->localNow() + std::chrono::hours(24));
    else if (clockRoll == 1 && pick(rng_) < 20) services.clock()->setLocal(services.clock()->localNow() - std::chrono::hours(1));
  }

  // A shown button on the screen, most often one a press would act on; otherwise any
  // (a locked level, a covered key), which must take the press without harm. A finger
  // cannot reach a panel parked out of view, so neither does the monkey.
  GameObject* PickButton() {
    std::vector<GameObject*> shown, acting;
    for (GameObject* o : runner_.engine().allObjects()) {
      const platform::Button* b = o->activeInHierarchy() ? o->GetComponent<platform::Button>() : nullptr;
      if (!b || !OnScreen(*o)) continue;
      shown.push_back(o);
      if (b->actsOnPress()) acting.push_back(o);
    }
    std::vector<GameObject*>& from =
        !acting.empty() && std::uniform_int_distribution<int>(0, 9)(rng_) < 8 ? acting : shown;
    if (from.empty()) return nullptr;
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng_)];
  }

  std::string ErrorLines() {
    std::string errors;
    for (const auto& line : runner_.services().log()->take())
      if (line.level == platform::LogLevel::Error) errors += "error logged: " + line.text + "; ";
    return errors;
  }

  std::string Bookkeeping() {
    std::string fault;
    if (emtiyazmanager::emtiyaz < 0) fault += "balance " + std::to_string(emtiyazmanager::emtiyaz) + "; ";
    for (const gamemaneger* c : runner_.engine().FindObjectsOfType<gamemaneger>()) {
      const bool won = c->CurrenState == GameState::WinGame;
      wins_ += won && !lastWon_;
      lastWon_ = won;
      fault += CheckGrid(*c, won, c->isRevealedByHelp, revealedSeen_);
    }
    for (const gamemaneger3* c : runner_.engine().FindObjectsOfType<gamemaneger3>()) {
      const bool won = c->CurrenState == GameState3::WinGame;
      wins_ += won && !lastWon_;
      lastWon_ = won;
      fault += CheckGrid(*c, won, c->helpLocked, revealedSeen_);
    }
    return fault;
  }

  void Remember(std::string tap) {
    history_.push_back(std::move(tap));
    if (history_.size() > 15) history_.pop_front();
  }
  std::string History() const {
    std::string all;
    for (const std::string& h : history_) all += "  " + h + "\n";
    return all;
  }

  std::mt19937 rng_;
  headless::HeadlessRunner& runner_;
  std::set<std::string> scenes_;
  std::deque<std::string> history_;
  long wins_ = 0;
  long revealedSeen_ = 0;
  bool lastWon_ = false;
};

TEST_F(MonkeyTest, RandomTapsAcrossEverySceneLeaveTheGameSoundAfterEveryTap) {
  const long taps = EnvNumber("KALAMEH_MONKEY_TAPS", 20000);
  const auto seed = static_cast<unsigned>(EnvNumber("KALAMEH_MONKEY_SEED", 20261222));
  std::ostringstream out, err;
  headless::HeadlessRunner runner(out, err);
  RegisterGameScenes(runner.engine().scenes());
  headless::RunnerOptions options;
  options.seed = seed;
  options.clock = "2026-12-22 12:00:00";
  ASSERT_TRUE(runner.configure(options)) << err.str();
  // No commands: the runner opens the menu, as the game does; the monkey takes over.
  ASSERT_EQ(runner.run({}), 0) << err.str();

  Monkey monkey(seed, runner);
  const auto start = std::chrono::steady_clock::now();
  for (long tap = 1; tap <= taps; ++tap) {
    const std::string fault = monkey.Step(tap);
    ASSERT_EQ(fault, "") << "seed " << seed;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::string visited;
  for (const std::string& s : monkey.scenes()) visited += s + " ";
  std::cout << "monkey: " << taps << " taps in " << seconds << " s, " << monkey.wins() << " wins, "
            << monkey.revealedSeen() << " revealed cells checked, scenes: " << visited
            << "\n";
  // The taps reached every scene of the game.
  for (const char* scene : {"start", "level", "level2", "level3", "game", "game2", "game3"})
    EXPECT_TRUE(monkey.scenes().count(scene)) << scene << " never reached; seen: " << visited;
}

}  // namespace
}  // namespace kalameh::test
