#pragma once
// Animator: an animation controller on an object, with named parameters (trigger,
// bool, int) and named states.
//
// What a state or a parameter change shows on screen is scene data: the scene builder
// declares the parameters and states and attaches clips — callbacks that start a tween,
// show or hide objects, and so on. A clip runs, at the call, when
//   - Play(state) plays a state it is attached to (again on every Play),
//   - SetTrigger sets a trigger it is attached to (the trigger is then used up; a trigger
//     with no clip stays set until ResetTrigger),
//   - SetBool / SetInteger change a parameter to the value it is attached to (setting
//     the value a parameter already has plays nothing).
// An animator that is not on (hidden object, disabled) keeps the values it is given
// but plays no clip, as a controller that is not running would.
//
// A clip reaches what it changes through the Animator it is handed (its object, or
// objects found by path under it), so that a copy made by Instantiate plays on the copy:
// clips are copied with the component, and a clip that captured objects of the
// template would go on changing the template.
//
// Every call (Play, SetTrigger, ResetTrigger, SetBool, SetInteger) is also added to
// the engine's AnimatorRecord, including calls that name an unknown state or
// parameter; those change nothing and log an error.

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>
#include <vector>

#include "platform/object/Component.h"

namespace platform {

class Animator final : public Component {
 public:
  using Clip = std::function<void(Animator&)>;
  enum class ParameterKind { Trigger, Bool, Int };

  // --- scene data, for builders; naming a parameter again with another kind is refused ---
  void addTrigger(const std::string& name);
  void addBool(const std::string& name, bool initial = false);
  void addInteger(const std::string& name, int initial = 0);
  void addState(const std::string& name);
  // Each attaches one more clip, declaring the state or parameter if it is new.
  void onState(const std::string& state, Clip clip);
  void onTrigger(const std::string& trigger, Clip clip);
  void onBool(const std::string& name, bool value, Clip clip);
  void onInteger(const std::string& name, int value, Clip clip);
  // A clip that shows or hides the object at `path` under the animator's object
  // (the object itself for ""); a missing path logs an error.
  static Clip Show(std::string path, bool shown);

  // --- the controller ---
  void Play(const std::string& state);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  // A bool's value, or whether a trigger is set; false (and a logged error) for anything else.
  bool GetBool(const std::string& name) const;
  // An int's value; 0 (and a logged error) for anything else.
  int GetInteger(const std::string& name) const;

  // The state played last ("" before any).
  const std::string& state() const { return state_; }
  bool hasState(const std::string& name) const;
  bool hasParameter(const std::string& name) const { return parameters_.count(name) != 0; }
  // {"name": value, ...} with bools and triggers as booleans, ints as numbers (for the dump).
  nlohmann::json parametersJson() const;

 private:
  struct Parameter {
    ParameterKind kind = ParameterKind::Bool;
    int value = 0;  // bools and triggers as 0 / 1
  };
  struct ParameterClip {
    std::string name;
    int value = 0;  // the value that plays it; unused for triggers
    Clip clip;
  };
  struct StateClip {
    std::string state;
    Clip clip;
  };

  bool declare(const std::string& name, ParameterKind kind, int initial);
  Parameter* parameter(const std::string& name, ParameterKind kind, const char* call);
  const Parameter* parameter(const std::string& name, ParameterKind kind, const char* call) const;
  void record(const char* call, const std::string& name, std::variant<std::monostate, int, bool> value);
  std::vector<Clip> clipsFor(const std::string& name, ParameterKind kind, int value) const;
  void play(const std::vector<Clip>& clips);

  std::map<std::string, Parameter> parameters_;
  std::vector<std::string> states_;
  std::vector<ParameterClip> parameterClips_;
  std::vector<StateClip> stateClips_;
  std::string state_;
};

}  // namespace platform
