/*
 * Holds an animator's parameters, states and attached clips, and runs the matching clips inside
 * the call that changes something. Each controller call is recorded first, then its name and kind
 * are checked, then the new value is stored, and only then do clips run, so a clip reads the new
 * state. Parameters of all three kinds share one name map with integer values, which is why each
 * lookup also checks the kind.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/anim/AnimatorRecord.h"
#include "platform/object/Engine.h"
#include "platform/services/Log.h"

namespace platform {

namespace {
// The return after the switch covers a value outside the three enumerators.
const char* KindName(Animator::ParameterKind kind) {
  switch (kind) {
    case Animator::ParameterKind::Trigger: return "trigger";
    case Animator::ParameterKind::Bool: return "bool";
    case Animator::ParameterKind::Int: return "int";
  }
  return "parameter";
}
}  // namespace

// ---------------------------------------------------------------- scene data

bool Animator::declare(const std::string& name, ParameterKind kind, int initial) {
  // try_emplace leaves an existing entry untouched, so the first declaration fixes both kind and
  // value: addInteger("n", 3) followed by addInteger("n", 5) keeps 3 and still succeeds. Only a
  // clash of kinds returns false.
  auto [it, fresh] = parameters_.try_emplace(name, Parameter{kind, initial});
  if (fresh || it->second.kind == kind) return true;
  engine().log().error("Animator on " + gameObject().path() + ": \"" + name + "\" is declared as " +
                       KindName(it->second.kind) + ", not as " + KindName(kind));
  return false;
}

void Animator::addTrigger(const std::string& name) { declare(name, ParameterKind::Trigger, 0); }

// The initial value is stored without playing clips, and a later SetBool to that same value plays
// none either.
void Animator::addBool(const std::string& name, bool initial) { declare(name, ParameterKind::Bool, initial); }

void Animator::addInteger(const std::string& name, int initial) { declare(name, ParameterKind::Int, initial); }

void Animator::addState(const std::string& name) {
  if (!hasState(name)) states_.push_back(name);
}

bool Animator::hasState(const std::string& name) const {
  return std::find(states_.begin(), states_.end(), name) != states_.end();
}

// Clips for one state add up and play in the order they were attached.
void Animator::onState(const std::string& state, Clip clip) {
  addState(state);
  stateClips_.push_back({state, std::move(clip)});
}

void Animator::onTrigger(const std::string& trigger, Clip clip) {
  // The 1 is only a filler, since clipsFor ignores the value for triggers. When the name already
  // has another kind, the clip is dropped.
  if (declare(trigger, ParameterKind::Trigger, 0)) parameterClips_.push_back({trigger, 1, std::move(clip)});
}

void Animator::onBool(const std::string& name, bool value, Clip clip) {
  // A parameter first named here starts at false whatever value the clip waits for, so a clip
  // attached to false plays only after the parameter has been true and changes back.
  if (declare(name, ParameterKind::Bool, 0)) parameterClips_.push_back({name, value ? 1 : 0, std::move(clip)});
}

void Animator::onInteger(const std::string& name, int value, Clip clip) {
  if (declare(name, ParameterKind::Int, 0)) parameterClips_.push_back({name, value, std::move(clip)});
}

Animator::Clip Animator::Show(std::string path, bool shown) {
  // The lambda keeps the path, not an object, and looks the target up at each play, starting from
  // whichever animator runs it.
  return [path = std::move(path), shown](Animator& animator) {
    GameObject& self = animator.gameObject();
    GameObject* target = path.empty() ? &self : self.Find(path);
    if (target)
      target->SetActive(shown);
    else
      animator.engine().log().error("Animator clip on " + self.path() + ": no object \"" + path + "\" to show or hide");
  };
}

// ---------------------------------------------------------------- the controller

void Animator::Play(const std::string& state) {
  // Recorded before the check, so a call naming an unknown state is kept too.
  record("Play", state, std::monostate{});
  if (!hasState(state)) {
    engine().log().error("Animator on " + gameObject().path() + " has no state \"" + state + "\"");
    return;
  }
  // The state changes even while the animator is off; only the clips are skipped then.
  state_ = state;
  std::vector<Clip> clips;
  for (const StateClip& c : stateClips_)
    if (c.state == state) clips.push_back(c.clip);
  play(clips);
}

void Animator::SetTrigger(const std::string& name) {
  record("SetTrigger", name, std::monostate{});
  Parameter* p = parameter(name, ParameterKind::Trigger, "SetTrigger");
  if (!p) return;
  p->value = 1;
  std::vector<Clip> clips = clipsFor(name, ParameterKind::Trigger, 1);
  // With no clip to play, or while the animator is off, the trigger stays at 1. Setting it again
  // is not counted: two calls still leave 1.
  if (clips.empty() || !isActiveAndEnabled()) return;
  p->value = 0;  // used up by the clips it plays
  play(clips);
}

void Animator::ResetTrigger(const std::string& name) {
  record("ResetTrigger", name, std::monostate{});
  if (Parameter* p = parameter(name, ParameterKind::Trigger, "ResetTrigger")) p->value = 0;
}

void Animator::SetBool(const std::string& name, bool value) {
  record("SetBool", name, value);
  Parameter* p = parameter(name, ParameterKind::Bool, "SetBool");
  // Stopping on an equal value also ends recursion: a clip for true that calls SetBool with true
  // again returns here, because the value is stored before the clips run.
  if (!p || p->value == static_cast<int>(value)) return;
  p->value = value;
  play(clipsFor(name, ParameterKind::Bool, value));
}

void Animator::SetInteger(const std::string& name, int value) {
  record("SetInteger", name, value);
  Parameter* p = parameter(name, ParameterKind::Int, "SetInteger");
  if (!p || p->value == value) return;
  p->value = value;
  play(clipsFor(name, ParameterKind::Int, value));
}

bool Animator::GetBool(const std::string& name) const {
  auto it = parameters_.find(name);
  // Triggers are answered before the general lookup, which would log an error for a kind other
  // than bool.
  if (it != parameters_.end() && it->second.kind == ParameterKind::Trigger) return it->second.value != 0;
  const Parameter* p = parameter(name, ParameterKind::Bool, "GetBool");
  return p && p->value != 0;
}

int Animator::GetInteger(const std::string& name) const {
  const Parameter* p = parameter(name, ParameterKind::Int, "GetInteger");
  return p ? p->value : 0;
}

nlohmann::json Animator::parametersJson() const {
  nlohmann::json out = nlohmann::json::object();
  // The map is ordered by name, so parameters are visited in name order, not in order of
  // declaration.
  for (const auto& [name, p] : parameters_)
    out[name] = p.kind == ParameterKind::Int ? nlohmann::json(p.value) : nlohmann::json(p.value != 0);
  return out;
}

// ---------------------------------------------------------------- helpers

Animator::Parameter* Animator::parameter(const std::string& name, ParameterKind kind, const char* call) {
  // Shares the const lookup; casting const away is valid because this overload runs on a non-const
  // animator.
  return const_cast<Parameter*>(std::as_const(*this).parameter(name, kind, call));
}

const Animator::Parameter* Animator::parameter(const std::string& name, ParameterKind kind, const char* call) const {
  auto it = parameters_.find(name);
  if (it != parameters_.end() && it->second.kind == kind) return &it->second;
  // Tells an unknown name from a wrong kind: GetBool on an int named "level" reports no bool
  // "level", while an undeclared name reports no parameter.
  std::string what = it == parameters_.end() ? "no parameter" : std::string("no ") + KindName(kind);
  engine().log().error(std::string(call) + " on the Animator of " + gameObject().path() + ": " + what + " \"" +
                       name + "\"");
  return nullptr;
}

void Animator::record(const char* call, const std::string& name, std::variant<std::monostate, int, bool> value) {
  AnimatorRecord& record = engine().system<AnimatorRecord>();
  // Checking keeping() first avoids building the path and the entry when nothing is being kept.
  if (record.keeping()) record.add({gameObject().path(), call, name, value});
}

std::vector<Animator::Clip> Animator::clipsFor(const std::string& name, ParameterKind kind, int value) const {
  std::vector<Clip> clips;
  for (const ParameterClip& c : parameterClips_)
    if (c.name == name && (kind == ParameterKind::Trigger || c.value == value)) clips.push_back(c.clip);
  return clips;
}

// Plays copies: a clip may attach more clips or change this animator's parameters.
void Animator::play(const std::vector<Clip>& clips) {
  // Checked once for the whole batch, so a clip that hides the object does not stop the clips
  // after it.
  if (!isActiveAndEnabled()) return;
  for (const Clip& clip : clips)
    if (clip) clip(*this);
}

}  // namespace platform
