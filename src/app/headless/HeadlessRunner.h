#pragma once
// The headless runner: the real game without a window, stepping 1/60 s frames on a
// virtual clock, driven by a parsed script. Exit status 0 when every command ran, 2 when
// a command names no object, no live operation or no scene (the message names the line).

#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "app/headless/EchoedLog.h"
#include "app/headless/RunnerOptions.h"
#include "app/headless/ScriptCommand.h"
#include "backends/scripted/HeadlessServices.h"
#include "platform/object/Engine.h"

namespace platform::sdl {
class OffscreenRenderer;
}

namespace kalameh::headless {

class HeadlessRunner {
 public:
  static constexpr double kFrameStep = 1.0 / 60.0;

  HeadlessRunner(std::ostream& out, std::ostream& err);
  ~HeadlessRunner();
  // Applies the command line; false (with a message) when an option cannot be used.
  // --data-dir puts the SQLite store of that folder in the in-memory one's place (each
  // frame starts once the store's last save has landed or failed);
  // --time-server-url the real network client, every request sent to that address (and,
  // while one is in flight, each frame takes its 1/60 s of real time, so waits in the
  // script are waits for the server too); --render an offscreen picture of that size that
  // every frame is drawn into, with the desktop's renderer, and a `render` object in dumps;
  // the scenes are laid out for a screen of its shape, and screenshots take that shape.
  bool configure(const RunnerOptions& options);
  // Runs the commands, then saves the preference store, as the game does when it exits.
  int run(const std::vector<ScriptCommand>& commands);

  // Called after every frame, once it is drawn (with --render): for tests that look at
  // each frame.
  void setFrameObserver(std::function<void()> observer) { observer_ = std::move(observer); }
  // The offscreen picture of --render, or nullptr without it.
  platform::sdl::OffscreenRenderer* renderer() { return render_.get(); }

  platform::Engine& engine() { return engine_; }
  platform::HeadlessServices& services() { return services_; }

 private:
  // False, with the message written, when the command cannot run.
  bool execute(const ScriptCommand& c);
  bool load(const ScriptCommand& c);
  // A picture 540 pixels wide of the screen the run stands for (--render's shape, or 9:16).
  bool screenshot(const std::string& file, std::string& why) const;
  bool tap(const ScriptCommand& c);
  bool type(const ScriptCommand& c);
  bool call(const ScriptCommand& c);
  bool setClock(const ScriptCommand& c);
  void scriptHttp(const ScriptCommand& c);
  void scriptAd(const ScriptCommand& c);
  void wait(double seconds);
  void frame();
  bool fail(const ScriptCommand& c, const std::string& message);

  std::ostream& out_;
  std::ostream& err_;
  // The SQLite store's log; it outlives the services, whose store logs as it closes.
  std::unique_ptr<EchoedLog> storeLog_;
  platform::Engine engine_;
  platform::HeadlessServices services_;
  bool realTimeSource_ = false;
  std::unique_ptr<platform::sdl::OffscreenRenderer> render_;
  std::function<void()> observer_;
};

}  // namespace kalameh::headless
