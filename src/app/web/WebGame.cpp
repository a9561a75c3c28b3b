#include "app/web/WebGame.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include "app/KeyboardTaps.h"
#include "app/PersianTestAds.h"
#include "app/web/PageProbe.h"
#include "app/web/WebServices.h"
#include "backends/testads/AdOverlayScreen.h"
#include "backends/testads/TestAdNetwork.h"
#include "backends/sdl/AdOverlay.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SdlWindow.h"
#include "platform/services/Log.h"
#include "platform/ui/Screen.h"
#include "backends/web/FetchedPictures.h"

// The safe-area inset at the page's top (0) or bottom (1) as a share of the canvas's
// height: the page's probe holds env(safe-area-inset-*) as its padding.
EM_JS(double, SafeAreaShare, (int bottom), {
  var probe = document.getElementById('safe-area');
  var canvas = document.getElementById('canvas');
  var height = canvas ? canvas.getBoundingClientRect().height : 0;
  if (!probe || !(height > 0)) return 0;
  var style = getComputedStyle(probe);
  return (parseFloat(bottom ? style.paddingBottom : style.paddingTop) || 0) / height;
});

namespace kalameh::web {

namespace {
WebGame* running = nullptr;  // the game the page's back gesture reaches
}  // namespace

}  // namespace kalameh::web

// The page's history entry was left (the phone's back gesture or key).
extern "C" EMSCRIPTEN_KEEPALIVE void kalameh_back() {
  if (kalameh::web::running) kalameh::web::running->BrowserBack();
}

// The page is hidden or goes away (the phone switches apps, the tab closes): the
// browser's last sure moment, where the desktop's normal exit would save.
extern "C" EMSCRIPTEN_KEEPALIVE void kalameh_page_hidden() {
  if (kalameh::web::running) kalameh::web::running->PageHidden();
}

namespace kalameh::web {

WebGame::WebGame(const SceneRegistrar& registerScenes)
    : overlay_(std::make_unique<platform::sdl::AdOverlay>()),
      adScreen_(std::make_unique<platform::AdOverlayScreen>(*overlay_)) {
  // The same Persian test ads as the desktop's: the network's own defaults are English.
  services_.ads = std::make_unique<platform::TestAdNetwork>(
      engine_, *adScreen_, platform::TestAdNetwork::FailuresFromEnvironment(), desktop::PersianTestAds::Texts());
  FillWebServices(services_, engine_);
  engine_.setServices(&services_);
  registerScenes(engine_.scenes());
}

WebGame::~WebGame() {
  if (running == this) running = nullptr;
  PageProbe::Attach(nullptr, nullptr);
  PageProbe::AttachPictures(nullptr);
  for (platform::GameObject* root : engine_.roots()) engine_.Destroy(*root);
  engine_.FlushDestroys();
  engine_.setServices(nullptr);
  input_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WebGame::Open() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot start SDL's video: ") + SDL_GetError();
    return false;
  }
  window_ = std::make_unique<platform::sdl::SdlWindow>("Kalameh");
  if (!window_->ok()) {
    error_ = window_->error();
    return false;
  }
  window_->scene().setOverlay(overlay_.get());
  // The page ships no emoji font: the pictures' vector drawings come one by one from
  // beside it, and are rasterized at the size each is drawn.
  pictures_ = std::make_unique<platform::FetchedPictures>((kAssetsFolder / "pictures.txt").string(), "pictures",
                                                          engine_.log());
  window_->scene().setEmojiSource(pictures_.get());
  input_ = std::make_unique<platform::sdl::SdlInput>(engine_, *window_, overlay_.get());
  input_->setHooks(desktop::KeyboardTaps::HooksFor(engine_, back_));
  SDL_StartTextInput();
  return true;
}

bool WebGame::Start(const std::string& firstScene) {
  if (!window_ && !Open()) return false;
  if (!engine_.scenes().hasScene(firstScene)) {
    error_ = "no scene named \"" + firstScene + "\"";
    return false;
  }
  fitScreen();
  engine_.LoadSceneImmediately(firstScene);
  running = this;
  PageProbe::Attach(&engine_, overlay_.get());
  PageProbe::AttachPictures(pictures_.get());
  // 0: at the display's own rate (requestAnimationFrame); the game's steps stay fixed.
  emscripten_set_main_loop_arg(&WebGame::BrowserFrame, this, 0, 0);
  return true;
}

void WebGame::BrowserFrame(void* game) { static_cast<WebGame*>(game)->frame(emscripten_get_now() / 1000.0); }

void WebGame::frame(double now) {
  input_->Poll();
  // A page cannot close its own tab: the quit control is said and the game goes on.
  if (engine_.takeQuitRequest()) engine_.log().info("quit requested: the browser build stays on its page");
  fitScreen();
  const int steps = last_ < 0 ? 1 : stepper_.Take(now - last_);
  last_ = now;
  for (int i = 0; i < steps; ++i) engine_.Step(platform::FixedStepper::kStep);
  window_->Present(engine_);
  // After the first frame, one short sound a frame is decoded ahead of its first use.
  if (firstFrameSaid_ && soundsToPrepare_) soundsToPrepare_ = PrepareNextSound();
  sayProgress();
}

void WebGame::fitScreen() {
  const platform::sdl::Viewport view = window_->viewport();
  if (view.pixelWidth() != laidOutWidth_ || view.pixelHeight() != laidOutHeight_) {
    laidOutWidth_ = view.pixelWidth();
    laidOutHeight_ = view.pixelHeight();
    // Each inset comes as a share of the canvas's height, which the canvas spans whole.
    const double top = SafeAreaShare(0), bottom = SafeAreaShare(1);
    insetTop_ = static_cast<float>(top) * view.canvasSize().y;
    insetBottom_ = static_cast<float>(bottom) * view.canvasSize().y;
  }
  engine_.system<platform::Screen>().set(view.canvasSize(), insetTop_, insetBottom_);
}

void WebGame::PageHidden() {
  // What the game wrote and has not saved yet (a switch turned in the settings) is kept
  // as a desktop exit keeps it; the store's save copies it out of the page.
  if (engine_.hasServices() && engine_.services().prefs) engine_.services().prefs->Save();
}

void WebGame::BrowserBack() {
  if (back_) back_();
}

// The page's automation waits on these lines rather than on the clock.
void WebGame::sayProgress() {
  if (!firstFrameSaid_) {
    firstFrameSaid_ = true;
    engine_.log().info("web: first frame drawn");
    // The page starts what may wait until the game shows (offline copies, web/index.html).
    EM_ASM({
      if (Module.kalamehFirstFrame) Module.kalamehFirstFrame();
    });
  }
  if (const std::string& scene = engine_.scenes().activeSceneName(); scene != sceneSaid_) {
    sceneSaid_ = scene;
    engine_.log().info("web: scene " + scene);
  }
}


}  // namespace kalameh::web
