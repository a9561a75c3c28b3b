/*
 * Plays a script of commands against the engine without a window. The configure step may replace
 * the store and the network client, so it belongs before run, which executes the commands in order
 * and stops at the first failure. Commands that act on the scene queue a press or call an
 * operation and then run a frame, so the effect is there for the next command; those that script
 * the clock, network, ads or preferences change a service and run none. Dumps go to the output
 * stream as one JSON line each, messages to the error stream.
 */
#include "app/headless/HeadlessRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>

#include "app/BackControl.h"
#include "app/headless/StateDump.h"
#include "backends/curl/CurlHttp.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "platform/text/Utf.h"
#include "platform/object/ObjectDump.h"
#include "platform/object/TypeInfo.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "backends/sdl/SceneRenderer.h"
#include "platform/services/DateText.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputSystem.h"
#include "platform/ui/Screen.h"
#include "backends/sdl/Viewport.h"

namespace kalameh::headless {

namespace {
// Shared by the --clock option and the clock command, so both accept the same form.
constexpr const char* kClockPattern = "yyyy-MM-dd HH:mm:ss";

// The letter an object's letter key shows, or "" when it is no letter key.
std::string LetterShownBy(const platform::GameObject& object) {
  const nlohmann::json entry = platform::ObjectDumpOf(object);
  auto it = entry.find("letter");
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<std::string> SplitLetters(const std::string& text) {
  std::vector<std::string> out;
  std::u16string units = platform::ToUtf16(text);
  for (std::size_t i = 0; i < units.size(); ++i) {
    // A high surrogate takes the unit after it along, so a character above U+FFFF stays whole:
    // U+1F600 is D83D DE00 and becomes one entry. A high surrogate at the very end is taken alone.
    std::size_t n = (units[i] >= 0xD800 && units[i] < 0xDC00 && i + 1 < units.size()) ? 2 : 1;
    out.push_back(platform::ToUtf8(units.substr(i, n)));
    i += n - 1;
  }
  return out;
}
}  // namespace

HeadlessRunner::HeadlessRunner(std::ostream& out, std::ostream& err)
    : out_(out), err_(err), services_(engine_) {}

HeadlessRunner::~HeadlessRunner() = default;

// Returns false after writing the reason to the error stream; options applied before the failing
// one stay applied.
bool HeadlessRunner::configure(const RunnerOptions& options) {
  if (options.seed) services_.random()->Seed(*options.seed);
  if (options.clock) {
    auto t = platform::DateText::ParseExact(*options.clock, kClockPattern);
    if (!t) {
      err_ << "--clock needs \"YYYY-MM-DD HH:MM:SS\", got \"" << *options.clock << "\"\n";
      return false;
    }
    services_.clock()->setLocal(*t);
  }
  if (options.dataDir) {
    auto& bundle = services_.bundle();
    // The old store goes before storeLog_ is replaced, since a store may log as it closes and one
    // made by an earlier call would still refer to the old log.
    bundle.prefs.reset();
    storeLog_ = std::make_unique<EchoedLog>(*bundle.log, err_);
    bundle.prefs = std::make_unique<platform::SqlitePrefs>(platform::SqlitePrefs::FileIn(*options.dataDir), *storeLog_);
  }
  if (options.timeServerUrl) {
    auto& bundle = services_.bundle();
    bundle.http = std::make_unique<platform::CurlHttp>(engine_, *bundle.log, *options.timeServerUrl);
    // Makes frame keep to real time while a request is pending.
    realTimeSource_ = true;
  }
  if (options.render) {
    render_ = std::make_unique<platform::sdl::OffscreenRenderer>(options.render->width, options.render->height);
    if (!render_->ok()) {
      err_ << "--render: " << render_->error() << "\n";
      return false;
    }
    // The scenes are laid out for the screen the picture stands for.
    engine_.system<platform::Screen>().set(platform::sdl::Viewport(render_->width(), render_->height()).canvasSize());
  }
  return true;
}

int HeadlessRunner::run(const std::vector<ScriptCommand>& commands) {
  // A script that opens with a load chooses its own first scene. Any other script, an empty one
  // included, begins in "start", with no frame run yet.
  bool startsWithLoad = !commands.empty() && commands.front().kind == CommandKind::Load;
  if (!startsWithLoad) engine_.LoadSceneImmediately("start");
  int status = 0;
  for (const ScriptCommand& c : commands)
    if (!execute(c)) {
      // Only leaves the loop: the save below still happens after a failed command.
      status = 2;
      break;
    }
  // Like the game on a normal exit, the run ends by saving what the game left unsaved,
  // on disk by the time the run returns.
  engine_.services().prefs->Save();
  // With another kind of store the cast gives null and there is nothing to wait for.
  if (auto* store = dynamic_cast<platform::SqlitePrefs*>(engine_.services().prefs.get())) store->WaitUntilSaved();
  return status;
}

void HeadlessRunner::frame() {
  // Taken before the wait for the store, so that time counts towards the frame's real length; if
  // the step is already used up, the sleep at the end returns at once.
  const auto start = std::chrono::steady_clock::now();
  // The virtual clock runs far ahead of the disk: a save in flight is let land (or fail)
  // before the next frame, as the real time between a player's frames lets it, so what
  // the store then tells the game (a failing save, say) shows where a player would see it.
  if (auto* store = dynamic_cast<platform::SqlitePrefs*>(engine_.services().prefs.get())) store->WaitUntilSaved();
  engine_.Step(kFrameStep);
  // A quit request is logged and the script goes on, where the desktop's loop would end.
  if (engine_.takeQuitRequest()) engine_.log().info("quit requested");
  if (render_) render_->Render(engine_);
  // Runs last, so the observer sees the frame after it has been stepped and, with --render, drawn.
  if (observer_) observer_();
  // A real server answers in real time: while it is asked, a frame lasts as long as it says.
  if (auto* http = realTimeSource_ ? dynamic_cast<platform::CurlHttp*>(engine_.services().http.get()) : nullptr;
      http && http->pending() > 0)
    std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrameStep));
}

// Seconds are game time while the time scale is above zero, so at a scale of 0.5 the same wait
// takes twice the frames. At zero the end time would never come, so frames are counted instead.
// The 1e-9 absorbs rounding: a quotient of 30.0000000001 gives 30 frames, not 31.
void HeadlessRunner::wait(double seconds) {
  double end = engine_.time().time + seconds;
  if (engine_.time().timeScale <= 0) {
    // Game time stands still: run the frames that much real time would take.
    for (int i = 0, n = static_cast<int>(std::ceil(seconds / kFrameStep - 1e-9)); i < n; ++i) frame();
    return;
  }
  while (engine_.time().time < end - 1e-9) frame();
}

// Returns false so that a command can report and fail in one return statement.
bool HeadlessRunner::fail(const ScriptCommand& c, const std::string& message) {
  err_ << "line " << c.line << ": " << message << "\n";
  return false;
}

bool HeadlessRunner::execute(const ScriptCommand& c) {
  auto& prefs = *engine_.services().prefs;
  switch (c.kind) {
    case CommandKind::Load: return load(c);
    case CommandKind::Frames:
      for (long long i = 0; i < c.frames; ++i) frame();
      return true;
    case CommandKind::Wait: wait(c.seconds); return true;
    case CommandKind::Tap: return tap(c);
    case CommandKind::Type: return type(c);
    case CommandKind::Call: return call(c);
    // The preference commands save at once but run no frame, so a scene that reads the value in
    // its frames sees it only when a later command runs one.
    case CommandKind::PrefInt: prefs.SetInt(c.key, c.intValue); prefs.Save(); return true;
    case CommandKind::PrefString: prefs.SetString(c.key, c.stringValue); prefs.Save(); return true;
    case CommandKind::Unpref: prefs.DeleteKey(c.key); prefs.Save(); return true;
    case CommandKind::Clock: return setClock(c);
    case CommandKind::Intents: services_.intents()->setFailing(c.outcome == "fail"); return true;
    case CommandKind::Http: scriptHttp(c); return true;
    case CommandKind::AdRequest:
    case CommandKind::AdShow: scriptAd(c); return true;
    case CommandKind::Dump: {
      nlohmann::json state = DumpState(engine_, services_);
      if (render_) state["render"] = RenderStatsJson(render_->scene().stats());
      // The -1 keeps the dump on one line, false leaves Persian letters as UTF-8 instead of
      // escapes, and replace substitutes invalid bytes where the default handler would throw.
      out_ << state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
      out_.flush();
      return true;
    }
    case CommandKind::Back:
      BackControl::GoBack(engine_);
      frame();
      return true;
    case CommandKind::Screenshot: {
      std::string why;
      return screenshot(c.file, why) || fail(c, why);
    }
  }
  return fail(c, "unknown command");
}

bool HeadlessRunner::screenshot(const std::string& file, std::string& why) const {
  using platform::sdl::OffscreenRenderer;
  // Without --render the renderer's own screenshot is used. Otherwise the picture has the fixed
  // width and a height that keeps the render's proportions: a 400 by 800 render gives twice the
  // width. The minimum of 1 covers a render so wide that the height rounds to 0.
  if (!render_) return OffscreenRenderer::Screenshot(engine_, file, why);
  const int width = OffscreenRenderer::kWidth;
  const int height = static_cast<int>(std::lround(static_cast<double>(width) * render_->height() / render_->width()));
  OffscreenRenderer picture(width, std::max(height, 1));
  picture.Render(engine_);
  return picture.SavePng(file, why);
}

bool HeadlessRunner::load(const ScriptCommand& c) {
  if (!engine_.scenes().hasScene(c.scene)) return fail(c, "no scene named \"" + c.scene + "\"");
  engine_.LoadSceneImmediately(c.scene);
  frame();
  return true;
}

// Succeeds once the object is found and the press is queued; whether anything reacted is not
// checked.
bool HeadlessRunner::tap(const ScriptCommand& c) {
  platform::GameObject* target = engine_.FindPath(c.path);
  if (!target) return fail(c, "no object at \"" + c.path + "\"");
  engine_.system<platform::InputSystem>().QueuePressAtCentreOf(*target);
  frame();
  return true;
}

// Searches for the key anew for each letter, because the frame after a press may change which keys
// are shown. Letters must match exactly, without the Persian forms KeyForTyped tries. When one is
// not found, the presses before it stand.
bool HeadlessRunner::type(const ScriptCommand& c) {
  for (const std::string& letter : SplitLetters(c.letters)) {
    platform::GameObject* key = nullptr;
    for (platform::GameObject* o : engine_.allObjects())
      if (o->activeInHierarchy() && o->GetComponent<platform::Button>() && LetterShownBy(*o) == letter) {
        key = o;
        break;
      }
    if (!key) return fail(c, "no shown letter key shows \"" + letter + "\"");
    engine_.system<platform::InputSystem>().QueuePressAtCentreOf(*key);
    frame();
  }
  return true;
}

bool HeadlessRunner::call(const ScriptCommand& c) {
  auto found = engine_.FindComponentsByTypeName(c.type);
  if (found.empty()) return fail(c, "no live component of type " + c.type);
  // When several components have the type, the first one found gets the call.
  platform::Component& target = *found.front();
  const platform::Operation* op = target.typeInfo()->findOperation(c.operation);
  if (!op) return fail(c, c.type + " has no operation " + c.operation);
  // One test covers both mistakes, an argument missing and an argument too many; takesInt then
  // picks the message.
  if (op->takesInt != c.argument.has_value())
    return fail(c, c.type + "." + c.operation + (op->takesInt ? " needs an int argument" : " takes no argument"));
  // The 0 is passed only to operations that take no argument.
  op->call(target, c.argument.value_or(0));
  frame();
  return true;
}

bool HeadlessRunner::setClock(const ScriptCommand& c) {
  auto t = platform::DateText::ParseExact(c.clock, kClockPattern);
  if (!t) return fail(c, "\"" + c.clock + "\" is no real date and time");
  services_.clock()->setLocal(*t);
  return true;
}

void HeadlessRunner::scriptHttp(const ScriptCommand& c) {
  auto* http = services_.http();
  if (!http) return;  // the real client answers for itself
  if (c.outcome == "refuse") http->answerRefuse();
  else if (c.outcome == "hang") http->answerHang();
  else http->answerStatus(c.status, c.date);
}

// Sets how the ad service answers and requests no ad itself. For each kind two words are matched
// and any other means Error, so "empty" is Empty for a request but Error for a show.
void HeadlessRunner::scriptAd(const ScriptCommand& c) {
  using Sdk = platform::HeadlessAdSdk;
  auto* ads = services_.ads();
  if (c.kind == CommandKind::AdRequest)
    ads->scriptRequest(c.outcome == "fill" ? Sdk::RequestAnswer::Fill
                       : c.outcome == "empty" ? Sdk::RequestAnswer::Empty : Sdk::RequestAnswer::Error);
  else
    ads->scriptShow(c.outcome == "reward" ? Sdk::ShowOutcome::Reward
                    : c.outcome == "close" ? Sdk::ShowOutcome::Close : Sdk::ShowOutcome::Error);
}

}  // namespace kalameh::headless
