/*
 * Notes which scene was asked for, and swaps scenes only when the engine applies the request.
 */
#include "platform/object/SceneManager.h"

#include "platform/object/Engine.h"
#include "platform/services/Log.h"

namespace platform {

void SceneManager::registerScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) {
  if (!hasScene(name)) {
    engine_.log().error("LoadScene: no scene named \"" + name + "\"");
    return;
  }
  pending_ = name;
}

void SceneManager::applyPendingLoad() {
  // Taken and cleared first, so a LoadScene made while unloading or building stays as a new
  // request.
  std::string name = *pending_;
  pending_.reset();
  engine_.unloadScene();
  active_ = name;
  Engine::BuildScope scope(engine_);
  builders_.at(name)(engine_);
}

}  // namespace platform
