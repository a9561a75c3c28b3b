/*
 * Reaches the ad network through the placement's engine, checking that services exist before
 * asking for them; the returned pointer is borrowed, and the engine's services keep ownership.
 */
#include "game/ads/AdCalls.h"

#include "platform/object/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Services.h"

namespace kalameh::ads {

platform::AdSdk* Network(const platform::Component& placement, const char* placementName) {
  platform::Engine& engine = placement.engine();
  if (engine.hasServices() && engine.services().ads) return engine.services().ads.get();
  engine.log().warning(std::string(placementName) + ": no ad network is available; the ad is skipped.");
  return nullptr;
}

}  // namespace kalameh::ads
