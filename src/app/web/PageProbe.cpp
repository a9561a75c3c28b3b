#include "app/web/PageProbe.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <cmath>
#include <string>
#include <variant>

#include "app/KeyboardTaps.h"
#include "backends/sdl/AdOverlay.h"
#include "backends/web/FetchedPictures.h"
#include "platform/object/Engine.h"
#include "platform/object/RectTransform.h"
#include "platform/services/Prefs.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace kalameh::web {

namespace {
platform::Engine* probed = nullptr;
const platform::sdl::AdOverlay* overlay = nullptr;
const platform::FetchedPictures* pictures = nullptr;
std::string answer;  // the last answer, alive until the next call (the page copies it at once)
}  // namespace

void PageProbe::Attach(platform::Engine* engine, const platform::sdl::AdOverlay* adOverlay) {
  probed = engine;
  overlay = adOverlay;
}

void PageProbe::AttachPictures(const platform::FetchedPictures* fetched) { pictures = fetched; }

namespace {

// The largest rasterization of a picture so far, or null.
const char* DescribePicture(const char* sequence) {
  answer = "null";
  const platform::FetchedPictures::Raster* raster = pictures && sequence ? pictures->rasterOf(sequence) : nullptr;
  if (raster)
    answer = nlohmann::json{{"w", raster->width}, {"h", raster->height}, {"soft", raster->soft},
                            {"brighter", raster->brighter}}
                 .dump();
  return answer.c_str();
}

const char* Describe(const platform::GameObject* o) {
  answer = "null";
  if (o) {
    const platform::Vec3 at = o->transform().position();
    const platform::Vec3 scale = o->transform().localScale();
    nlohmann::json out{{"shown", o->activeInHierarchy()}, {"x", at.x}, {"y", at.y}, {"scale", scale.x}};
    // Its drawn size in canvas units (its rectangle through every scale above it).
    if (const platform::RectTransform* rect = o->rectTransform()) {
      const platform::Affine2D m = rect->localToWorld();
      out["w"] = std::abs(rect->sizeDelta().x) * std::hypot(m.a, m.b);
      out["h"] = std::abs(rect->sizeDelta().y) * std::hypot(m.c, m.d);
    }
    if (const auto* label = o->GetComponent<platform::Label>()) out["text"] = label->text();
    answer = out.dump();
  }
  return answer.c_str();
}

// Every key of the store as the run reads it now, as one JSON object.
const char* DescribeStore(platform::Engine* engine) {
  answer = "null";
  if (!engine || !engine->hasServices() || !engine->services().prefs) return answer.c_str();
  nlohmann::json out = nlohmann::json::object();
  for (const platform::Prefs::Entry& e : engine->services().prefs->Entries())
    std::visit([&](const auto& value) { out[e.key] = value; }, e.value);
  // Keys are the game's own; a damaged store's odd bytes are shown, not thrown on.
  answer = out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return answer.c_str();
}

// Every shown button, with its hit area's size through every scale above it, in canvas
// units: [{"path":"Canvas/Word","w":...,"h":...}, ...].
const char* DescribeButtons(const platform::Engine* engine) {
  nlohmann::json out = nlohmann::json::array();
  if (engine)
    for (const platform::GameObject* o : engine->allObjects()) {
      const auto* button = o->GetComponent<platform::Button>();
      if (!button || !o->activeInHierarchy() || !o->rectTransform()) continue;
      const platform::Affine2D m = o->transform().localToWorld();
      const platform::Vec2 hit = button->hitSize();
      out.push_back({{"path", o->path()},
                     {"w", std::abs(hit.x) * std::hypot(m.a, m.b)},
                     {"h", std::abs(hit.y) * std::hypot(m.c, m.d)}});
    }
  answer = out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return answer.c_str();
}

// What the test ads show over the game now.
const char* DescribeOverlay() {
  nlohmann::json out{{"strip", nullptr}, {"panel", nullptr}};
  if (overlay && overlay->stripShown()) out["strip"] = overlay->strip().caption;
  if (overlay && overlay->panelShown())
    out["panel"] = {{"title", overlay->panel().title}, {"caption", overlay->panel().caption}};
  answer = out.dump();
  return answer.c_str();
}

}  // namespace

}  // namespace kalameh::web

// The C linkage keeps the plain name the page calls, and KEEPALIVE stops the linker from dropping
// a function that no C++ code calls. With no engine attached or a null path, the answer is the
// text null.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kalameh_probe(const char* path) {
  using kalameh::web::probed;
  return kalameh::web::Describe(probed && path ? probed->FindPath(path) : nullptr);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* kalameh_saved() { return kalameh::web::DescribeStore(kalameh::web::probed); }

extern "C" EMSCRIPTEN_KEEPALIVE const char* kalameh_key_for(const char* letter) {
  using kalameh::web::probed;
  return kalameh::web::Describe(probed && letter ? kalameh::desktop::KeyboardTaps::KeyForTyped(*probed, letter) : nullptr);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* kalameh_buttons() { return kalameh::web::DescribeButtons(kalameh::web::probed); }

extern "C" EMSCRIPTEN_KEEPALIVE const char* kalameh_ad_overlay() { return kalameh::web::DescribeOverlay(); }

extern "C" EMSCRIPTEN_KEEPALIVE const char* kalameh_picture(const char* sequence) {
  return kalameh::web::DescribePicture(sequence);
}
