#pragma once
// AudioClip: a named sound asset. A value type: copy it freely. The default clip (empty
// name) is no clip, which the game tests for before playing ("when the clip exists").

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

namespace platform {

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string name) : name_(std::move(name)) {}

  // The clip's name, e.g. "click"; "" for no clip.
  const std::string& name() const { return name_; }
  bool isNone() const { return name_.empty(); }
  explicit operator bool() const { return !isNone(); }
  friend bool operator==(const AudioClip&, const AudioClip&) = default;

 private:
  std::string name_;
};

// The dump shows a clip by its name ("" for none); FromFieldJson takes a name back.
nlohmann::json ToFieldJson(const AudioClip& clip);
bool FromFieldJson(const nlohmann::json& j, AudioClip& out);

}  // namespace platform
