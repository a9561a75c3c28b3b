#pragma once
// The scene registry (name -> builder) and scene loading.
//
// LoadScene only asks: the load happens at the end of the frame (step 7), after the
// destroys, so the frame that asked finishes on the old scene. Every object of the
// scene is destroyed except those marked to survive scene loads; then the builder
// runs, and its objects get Awake and OnEnable after it returns, in build order.

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

class Engine;

using SceneBuilder = std::function<void(Engine&)>;

class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}
  void registerScene(const std::string& name, SceneBuilder builder);
  bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }
  // Asks for a load at the end of this frame; an unknown name is logged and ignored.
  void LoadScene(const std::string& name);
  // The scene shown now ("" before the first load).
  const std::string& activeSceneName() const { return active_; }
  bool loadPending() const { return pending_.has_value(); }

 private:
  friend class Engine;
  // Called by the engine at the end of the frame, or at start-up outside any frame.
  void applyPendingLoad();
  Engine& engine_;
  std::map<std::string, SceneBuilder> builders_;
  std::optional<std::string> pending_;
  std::string active_;
};

}  // namespace platform
