#pragma once
// Engine: the object tree, the lifecycle, and the frame.
//
// One frame (Step), in this order:
//   1. input events (stage Input),
//   2. completions of asynchronous work posted to the main thread (Post), then stage Async,
//   3. Start of components that have not started (created before this frame began),
//   4. Update of every component that is on,
//   5. routines and scheduled calls that are due (stage Routines),
//   6. tweens (stage Tweens),
//   7. end of frame: stage EndOfFrame (routines waiting for it), then destroys, then a
//      requested scene load,
//   8. rendering (stage Render).
// Every walk takes a snapshot of what it walks, so a callback may create, destroy,
// show or hide anything; the tree itself only loses objects at step 7.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Time.h"

namespace platform {

class Services;
class Log;

enum class FrameStage { Input, Async, Routines, Tweens, EndOfFrame, Render };

// A part of the engine that lives as long as the engine (routines, tweens, input...).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
};

// Told about lifecycle changes the engine's systems must follow.
class LifecycleListener {
 public:
  virtual ~LifecycleListener() = default;
  // The object stopped being shown in its hierarchy (hidden, or about to be destroyed).
  virtual void objectHidden(GameObject&) {}
  // The component's OnDestroy has run; its memory is freed next.
  virtual void componentDestroyed(Component&) {}
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- the frame ---
  // Runs one frame of dt seconds of real time. Refuses (and logs) a call from inside a frame.
  void Step(double dt);
  // Runs n frames of a fixed step.
  void RunFrames(int n, double dt = 1.0 / 60.0);
  const Time& time() const { return time_; }
  // What the last frame's Start and Update steps walked: a still frame looks only at the
  // components whose type has an Update (and at those not started yet, when one of them
  // may have come on), and takes those lists again (a walk of every object) only after
  // components came or went.
  struct StepWork {
    std::size_t componentsExamined = 0;  // entries of the two lists looked at
    std::size_t updatesRun = 0;
    int listsTaken = 0;  // 1 when the lists were taken again by walking every object
  };
  const StepWork& lastStepWork() const { return work_; }
  void setTimeScale(double scale) { time_.timeScale = scale; }
  bool inFrame() const { return inFrame_; }
  // Queues work for step 2 of the next frame (or of this one, if step 2 has not begun).
  void Post(std::function<void()> work);
  int addStageHook(FrameStage stage, std::function<void()> hook);
  void removeStageHook(int id);

  // --- objects ---
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject& CreateUIObject(std::string name, GameObject* parent = nullptr);
  // A finished copy of the template (with children, components and field values) under
  // parent; references into the copied tree point into the copy. Awake and OnEnable of
  // the copy have run when this returns (unless a scene is being built).
  GameObject& Instantiate(const GameObject& original, GameObject* parent);
  // Takes effect at the end of the frame; Refs read as none from then on.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DontDestroyOnLoad(GameObject& object);
  // Applies queued destroys now. The engine does this in step 7; tests and start-up may too.
  void FlushDestroys();

  // --- finding ---
  // Every object, in one stable order: scene build order, then creation order.
  std::vector<GameObject*> allObjects() const;
  std::vector<GameObject*> roots() const;
  // The roots one by one, for walks that must not allocate (the renderer's, every frame).
  std::size_t rootCount() const { return roots_.size(); }
  GameObject& root(std::size_t index) const { return *roots_[index]; }
  GameObject* FindPath(std::string_view path) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const;
  // Components of a registered type name on live objects, shown or hidden.
  std::vector<Component*> FindComponentsByTypeName(const std::string& typeName) const;

  // --- scenes, quitting, services ---
  SceneManager& scenes() { return scenes_; }
  // Loads a scene now; only outside a frame (start-up, tests).
  void LoadSceneImmediately(const std::string& name);
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Whether a quit was asked since the last take (the headless runner logs it and goes on).
  bool takeQuitRequest() { return std::exchange(quitRequested_, false); }
  void setServices(Services* services) { services_ = services; }
  Services& services() const;
  bool hasServices() const { return services_ != nullptr; }
  Log& log() const;

  template <class S>
  S& system();
  // The system of that type if one was made, else nullptr: for readers that hold the
  // engine const (the renderer) and must not make one.
  template <class S>
  const S* findSystem() const;
  void addListener(LifecycleListener* listener) { listeners_.push_back(listener); }
  void removeListener(LifecycleListener* listener);

  // The engine that the game's class-wide hooks reach (the one constructed last).
  static Engine* current();

  // Deferring lifecycle calls: while a scope is open, new objects wait; when the last
  // scope closes they get Awake and OnEnable in creation order.
  class BuildScope {
   public:
    explicit BuildScope(Engine& e) : e_(e) { ++e_.buildDepth_; }
    ~BuildScope() { e_.closeBuildScope(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
   private:
    Engine& e_;
  };

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend class Transform;
  // Moves an object under a new parent (nullptr: a root); refuses a cycle.
  bool reparent(GameObject& object, GameObject* newParent);
  GameObject& cloneTree(const GameObject& original, GameObject* parent, std::unordered_map<const Object*, Object*>& map);
  GameObject& createObject(std::string name, GameObject* parent, bool isInterface);
  void adopt(std::unique_ptr<GameObject> object, GameObject* parent);
  void registerObject(GameObject& object);
  void componentAttached(Component& component);
  void closeBuildScope();
  // Brings every component of the subtree to the on-state it should have.
  void syncSubtree(GameObject& root);
  void syncComponent(Component& component);
  void refreshFrameLists();
  void runStarts();
  void runUpdates();
  void runStage(FrameStage stage);
  void destroyNow(GameObject& object);
  void destroyComponentNow(Component& component);
  void notifyHidden(GameObject& object);
  void unloadScene();
  std::unique_ptr<GameObject> detach(GameObject& object);

  Time time_;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  int buildDepth_ = 0;
  std::uint64_t nextCreationOrder_ = 1;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<GameObject*> all_;  // creation order
  // Kept for the frame's Start and Update steps (refreshFrameLists); stale after any
  // component or object comes or goes, and never read stale.
  std::vector<Component*> unstarted_, updaters_;
  bool frameListsStale_ = true;
  bool startsWaiting_ = false;  // a component not started may be on: the Start step looks
  std::vector<Ref<Component>> dueScratch_;
  std::vector<int> stageScratch_;
  StepWork work_;
  std::vector<Ref<Component>> pendingSync_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<std::function<void()>> posted_;
  struct StageHook {
    int id;
    FrameStage stage;
    std::function<void()> hook;
  };
  std::vector<StageHook> hooks_;
  int nextHookId_ = 1;
  std::vector<LifecycleListener*> listeners_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
  std::vector<std::type_index> systemOrder_;
  SceneManager scenes_;
  Services* services_ = nullptr;
  std::unique_ptr<Log> fallbackLog_;
};

template <class T>
T* Engine::FindObjectOfType() const {
  for (GameObject* object : all_) {
    if (!object->activeInHierarchy()) continue;
    if (T* t = object->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType() const {
  std::vector<T*> out;
  for (GameObject* object : all_) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& c : object->components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dying_) out.push_back(t);
  }
  return out;
}

template <class S>
S& Engine::system() {
  auto it = systems_.find(typeid(S));
  if (it != systems_.end()) return static_cast<S&>(*it->second);
  auto created = std::make_unique<S>(*this);
  S& ref = *created;
  systems_.emplace(typeid(S), std::move(created));
  systemOrder_.push_back(typeid(S));
  return ref;
}

template <class S>
const S* Engine::findSystem() const {
  auto it = systems_.find(typeid(S));
  return it != systems_.end() ? static_cast<const S*>(it->second.get()) : nullptr;
}

}  // namespace platform
