#pragma once
// The headless `dump`: the whole visible state as one JSON object. Lists marked "since
// the last dump" (log, audio, anim, ads, intents) are taken out of their records.

#include <nlohmann/json_fwd.hpp>

#include "backends/sdl/SceneRenderer.h"

namespace platform {
class Engine;
class HeadlessServices;
}  // namespace platform

namespace kalameh::headless {

nlohmann::json DumpState(platform::Engine& engine, platform::HeadlessServices& services);
// The dump's "render" object (with --render): texturesCreated, texturesLive, textureBytes,
// fontsOpen, frameMs.
nlohmann::json RenderStatsJson(const platform::sdl::SceneRenderer::Stats& stats);

// The component types whose plain fields the dump lists under "components".
extern const char* const kStatefulTypes[];

}  // namespace kalameh::headless
