#include "app/web/PageProbe.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/KeyboardTaps.h"
#include "backends/sdl/AdOverlay.h"
#include "platform/object/Engine.h"
#include "platform/ui/Label.h"

namespace kalameh::web {

namespace {
platform::Engine* probed = nullptr;
const platform::sdl::AdOverlay* overlay = nullptr;
std::string answer;  // the last answer, alive until the next call (the page copies it at once)
}  // namespace

void PageProbe::Attach(platform::Engine* engine, const platform::sdl::AdOverlay* adOverlay) {
  probed = engine;
  overlay = adOverlay;
}

namespace {

const char* Describe(const platform::GameObject* o) {
  answer = "null";
  if (o) {
    const platform::Vec3 at = o->transform().position();
    const platform::Vec3 scale = o->transform().localScale();
    nlohmann::json out{{"shown", o->activeInHierarchy()}, {"x", at.x}, {"y", at.y}, {"scale", scale.x}};
    if (const auto* label = o->GetComponent<platform::Label>()) out["text"] = label->text();
    answer = out.dump();
  }
  return answer.c_str();
}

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

extern "C" EMSCRIPTEN_KEEPALIVE const char* kalameh_probe(const char* path) {
  using kalameh::web::probed;
  return kalameh::web::Describe(probed && path ? probed->FindPath(path) : nullptr);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* kalameh_key_for(const char* letter) {
  using kalameh::web::probed;
  return kalameh::web::Describe(probed && letter ? kalameh::desktop::KeyboardTaps::KeyForTyped(*probed, letter) : nullptr);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* kalameh_ad_overlay() { return kalameh::web::DescribeOverlay(); }
