/*
 * Builds the JSON snapshot for a dump from the engine's present state and the records kept by the
 * headless services. DumpState calls a helper for most sections and gathers the rest itself.
 * Scene, prefs, values, components and objects are read from the engine's side, while the event
 * lists are drained as they are written, so one event appears in one dump. A service that is null
 * gives an empty list, so its key is still there.
 */
#include "app/headless/StateDump.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimatorRecord.h"
#include "backends/scripted/HeadlessServices.h"
#include "platform/object/ClassValues.h"
#include "platform/object/ObjectDump.h"
#include "platform/object/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"

namespace kalameh::headless {

using nlohmann::json;
using platform::Component;
using platform::GameObject;

// The names are lookup keys, so their spelling matters. ComponentsJson walks to the nullptr, which
// must stay last.
const char* const kStatefulTypes[] = {
    "gamemaneger", "gamemaneger3", "DailyMissionManager", "DailyRewardManager", "SweepContoroller", "AdOrvel",
    "banner", "BigNativeAd", "VideoAd", "settingMenu", "WinPanelAnimation", nullptr};

namespace {

json PrefsJson(const platform::Prefs& prefs) {
  // Starting from object() makes an empty store come out as {} and not null. The visit writes each
  // value with the JSON type of what it holds.
  json out = json::object();
  for (const auto& e : prefs.Entries())
    std::visit([&](const auto& v) { out[e.key] = v; }, e.value);
  return out;
}

json ComponentsJson(platform::Engine& engine) {
  json out = json::object();
  for (const char* const* type = kStatefulTypes; *type; ++type) {
    auto found = engine.FindComponentsByTypeName(*type);
    if (found.empty()) continue;
    // Only the first component found is dumped, even when a type has several; a type with none
    // gets no key.
    const Component& c = *found.front();
    out[*type] = c.typeInfo()->dumpFields(c);
  }
  return out;
}

// Keeps plain containers out of the object list: an object needs a label, a picture or a button to
// be listed.
bool CarriesSomethingShown(const GameObject& o) {
  return o.GetComponent<platform::Label>() || o.GetComponent<platform::Image>() ||
         o.GetComponent<platform::RawImage>() || o.GetComponent<platform::Button>();
}

// The button's hit area in canvas units, through its world scale and rotation.
json HitSizeOnCanvas(const GameObject& o, const platform::Button& button) {
  const platform::Affine2D m = o.transform().localToWorld();
  const platform::Vec2 hit = button.hitSize();
  // hypot gives the length of each transformed axis, so rotation does not change the size. For a
  // quarter turn at scale 2, a is 0 and b is 2: a hit width of 100 gives 200, where a alone would
  // give 0.
  return json::array({hit.x * std::hypot(m.a, m.b), hit.y * std::hypot(m.c, m.d)});
}

json ObjectJson(const GameObject& o) {
  json entry = {{"path", o.path()}, {"shown", o.activeInHierarchy()}};
  // The transform is left out of the names, since its values go out as pos and scale below.
  // Components without type info are skipped.
  json names = json::array();
  for (const auto& c : o.components())
    if (const auto* info = c->typeInfo(); info && c.get() != &o.transform()) names.push_back(info->name);
  entry["components"] = names;
  if (auto* label = o.GetComponent<platform::Label>()) entry["text"] = label->text();
  // An Image wins over a RawImage on the same object, and only an Image gives a color.
  if (auto* image = o.GetComponent<platform::Image>()) {
    entry["picture"] = image->picture().name();
    entry["color"] = platform::ToFieldJson(image->color());
  } else if (auto* raw = o.GetComponent<platform::RawImage>()) {
    entry["picture"] = raw->picture().name();
  }
  if (auto* button = o.GetComponent<platform::Button>()) {
    entry["interactable"] = button->actsOnPress();
    entry["hitSize"] = HitSizeOnCanvas(o, *button);
  }
  platform::Vec3 p = o.transform().position();
  // This is the object's own scale without its parents', unlike hitSize, which goes through
  // localToWorld.
  platform::Vec3 s = o.transform().localScale();
  entry["pos"] = json::array({p.x, p.y});
  entry["scale"] = json::array({s.x, s.y});
  // Runs last, on an entry that already holds the keys above.
  platform::AddObjectDump(o, entry);
  return entry;
}

json ObjectsJson(const platform::Engine& engine) {
  // An array keeps the order of the draw walk.
  json out = json::array();
  for (const platform::DrawItem& item : platform::DrawOrder::Walk(engine, true))
    if (CarriesSomethingShown(*item.object)) out.push_back(ObjectJson(*item.object));
  return out;
}

json LogJson(platform::HeadlessLog* log) {
  json out = json::array();
  if (!log) return out;
  for (const auto& line : log->take())
    out.push_back({{"level", platform::LogLevelName(line.level)}, {"text", line.text}});
  return out;
}

json AnimJson(platform::Engine& engine) {
  json out = json::array();
  for (const auto& call : engine.system<platform::AnimatorRecord>().take()) {
    // "object" is renamed to "path", the key that the object list uses too.
    json v = call.toJson();
    out.push_back({{"path", v["object"]}, {"call", v["call"]}, {"name", v["name"]}, {"value", v["value"]}});
  }
  return out;
}

json AdsJson(platform::HeadlessAdSdk* ads) {
  json out = json::array();
  if (!ads) return out;
  for (const auto& call : ads->takeCalls()) out.push_back(call.text());
  return out;
}

}  // namespace

// DumpState is given no renderer, so this part is built apart from its result.
json RenderStatsJson(const platform::sdl::SceneRenderer::Stats& stats) {
  return {{"texturesCreated", stats.texturesCreated}, {"texturesLive", stats.texturesLive},
          {"textureBytes", stats.textureBytes},       {"fontsOpen", stats.fontsOpen},
          {"frameMs", stats.frameMs}};
}

json DumpState(platform::Engine& engine, platform::HeadlessServices& services) {
  json out;
  out["frame"] = engine.time().frameCount;
  out["time"] = engine.time().time;
  out["scene"] = engine.scenes().activeSceneName();
  // prefs is dereferenced without a test, so the engine must have its services and a store before
  // a dump.
  out["prefs"] = PrefsJson(*engine.services().prefs);
  out["values"] = platform::ClassValues::instance().dump();
  out["components"] = ComponentsJson(engine);
  out["objects"] = ObjectsJson(engine);
  out["log"] = LogJson(services.log());
  // Made before the null test, so "audio" is a list even without the service.
  json audio = json::array();
  if (auto* a = services.audio())
    for (const auto& clip : a->takeOneShots()) audio.push_back(clip);
  out["audio"] = audio;
  out["anim"] = AnimJson(engine);
  out["ads"] = AdsJson(services.ads());
  json intents = json::array();
  if (auto* i = services.intents())
    for (const auto& attempt : i->takeAttempts()) intents.push_back(attempt);
  out["intents"] = intents;
  return out;
}

}  // namespace kalameh::headless
