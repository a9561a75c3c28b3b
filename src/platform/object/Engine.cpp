/*
 * Runs the game's frames and owns its tree of objects, from creation and copying to destruction
 * and search. Step fixes the order of a frame; new components are brought to life through
 * syncComponent, which compares what a component should be with what it is and calls Awake,
 * OnEnable or OnDisable to close the gap. Hooks may change the tree at will, so the loops that
 * call them walk snapshots of Refs or ids and look again before each call. Destroy only queues;
 * FlushDestroys does the freeing.
 */
#include "platform/object/Engine.h"

#include <algorithm>
#include <unordered_set>

#include "platform/object/TypeRegistry.h"
#include "platform/services/Services.h"

namespace platform {

namespace {
Engine* g_current = nullptr;

// Every object of a subtree, parents before children.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (std::size_t i = 0; i < root.childCount(); ++i) CollectSubtree(root.child(i), out);
}

// Takes the lowest free number: beside "Ball (1)" and "Ball (3)" a copy of "Ball" becomes "Ball
// (2)". A copy of "Ball (1)" becomes "Ball (1) (1)", as the old suffix is not removed.
std::string CopyName(const std::string& base, const std::vector<GameObject*>& siblings) {
  for (int k = 1;; ++k) {
    std::string candidate = base + " (" + std::to_string(k) + ")";
    bool used = std::any_of(siblings.begin(), siblings.end(),
                            [&](GameObject* s) { return s->name() == candidate; });
    if (!used) return candidate;
  }
}
}  // namespace

// The engine made last is the current one.
Engine::Engine() : scenes_(*this), fallbackLog_(std::make_unique<StderrLog>()) { g_current = this; }

Engine::~Engine() {
  // Objects go first, with their OnDisable and OnDestroy, while the systems still run.
  for (GameObject* root : roots()) Destroy(*root);
  FlushDestroys();
  // Systems go in the reverse of systemOrder_.
  for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) systems_.erase(*it);
  // A newer engine may have taken the place, and must keep it.
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::current() { return g_current; }

Services& Engine::services() const {
  KALAMEH_ASSERT(services_ != nullptr, "the engine has no services bundle");
  return *services_;
}

// Usable before a services bundle is set, unlike services(), which asserts: messages then go to
// the fallback.
Log& Engine::log() const {
  if (services_ && services_->log) return *services_->log;
  return *fallbackLog_;
}

void Engine::removeListener(LifecycleListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

// ---------------------------------------------------------------- the frame

void Engine::Step(double dt) {
  if (inFrame_) {
    log().error("Engine::Step called from inside a frame; refused");
    return;
  }
  // While this is set, Step and LoadSceneImmediately refuse to run, so a hook cannot nest a frame
  // or free the scene under the loops below.
  inFrame_ = true;
  // The work counters start from zero and so tell of one frame only.
  work_ = {};
  time_.frameCount += 1;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  // Scaled and unscaled time part here: with dt 0.02 and timeScale 0.5, deltaTime is 0.01 while
  // unscaledTime still grows by 0.02. A timeScale of 0 stops time but not the Updates.
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;

  runStage(FrameStage::Input);
  std::vector<std::function<void()>> work;
  // Swapped out first, so work that posts more work has it run in the next frame instead of
  // growing the list being walked.
  work.swap(posted_);
  for (auto& w : work) w();
  runStage(FrameStage::Async);
  runStarts();
  runUpdates();
  runStage(FrameStage::Routines);
  runStage(FrameStage::Tweens);
  runStage(FrameStage::EndOfFrame);
  // Objects destroyed during the frame stay allocated until here, so the stages above can still
  // hold plain references to them. A pending scene load comes next, and Render then sees the
  // result of both.
  FlushDestroys();
  if (scenes_.loadPending()) scenes_.applyPendingLoad();
  runStage(FrameStage::Render);
  inFrame_ = false;
}

void Engine::RunFrames(int n, double dt) {
  for (int i = 0; i < n; ++i) Step(dt);
}

void Engine::Post(std::function<void()> work) { posted_.push_back(std::move(work)); }

int Engine::addStageHook(FrameStage stage, std::function<void()> hook) {
  hooks_.push_back({nextHookId_, stage, std::move(hook)});
  // The id just stored is returned and the counter moves on, so ids are not reused and a late
  // removeStageHook cannot hit another hook.
  return nextHookId_++;
}

void Engine::removeStageHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const StageHook& h) { return h.id == id; }),
               hooks_.end());
}

void Engine::runStage(FrameStage stage) {
  // A snapshot of the ids (kept from frame to frame: stages do not nest), as a hook may
  // add or remove hooks.
  std::vector<int>& ids = stageScratch_;
  ids.clear();
  for (const StageHook& h : hooks_)
    if (h.stage == stage) ids.push_back(h.id);
  for (int id : ids) {
    // Looked up again by id, because an earlier hook may have removed this one or moved the
    // vector's contents. A hook added during the stage is not in ids and first runs the next time
    // the stage does.
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const StageHook& h) { return h.id == id; });
    if (it == hooks_.end()) continue;
    auto hook = it->hook;  // a copy: the hook may remove itself
    hook();
  }
}

// The components that may need a Start, and those whose type has an Update, in walk
// order (object creation order, then component order), taken again only after the tree's
// components changed: a still frame walks these short lists, not every object.
void Engine::refreshFrameLists() {
  if (!frameListsStale_) return;
  // Cleared before the walk; registerObject, componentAttached and the destroy functions set it
  // again. A change to the components that skipped this flag would leave dangling pointers in both
  // lists.
  frameListsStale_ = false;
  ++work_.listsTaken;
  unstarted_.clear();
  updaters_.clear();
  for (GameObject* object : all_)
    for (const auto& c : object->components()) {
      if (!c->started_) unstarted_.push_back(c.get());
      if (c->updates_) updaters_.push_back(c.get());
    }
}

void Engine::runStarts() {
  // Nothing can be due unless a component came, or one that has not started came on.
  if (!frameListsStale_ && !startsWaiting_) return;
  refreshFrameLists();
  // A snapshot, so that a Start may create, destroy, show or hide anything.
  std::vector<Ref<Component>>& due = dueScratch_;
  due.clear();
  bool waiting = false;  // on, not started, but created during the last frame: due next
  for (Component* c : unstarted_) {
    ++work_.componentsExamined;
    if (!c->on_ || c->started_) continue;
    // A component starts in a later frame than its creation: made while frameCount is 5, it waits
    // through frame 5 and is due in frame 6. One made before the first frame has 0 and starts in
    // frame 1.
    if (c->createdFrame_ < time_.frameCount)
      due.emplace_back(c);
    else
      waiting = true;
  }
  startsWaiting_ = waiting;  // before the Starts: those they turn on set it again
  if (due.empty()) return;
  for (const auto& ref : due) {
    Component* c = ref.get();
    // An earlier Start may have destroyed this component or turned it off. One turned off stays
    // unstarted, and syncComponent raises startsWaiting_ when it comes on again.
    if (!c || !c->on_ || c->started_) continue;
    // Set before the call, so that code reached from Start already sees the component as started.
    c->started_ = true;
    c->Start();
  }
  // While the lists still match the tree, their entries are alive: drop the started ones.
  if (!frameListsStale_) std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void Engine::runUpdates() {
  // The Starts that just ran may have added or removed components.
  refreshFrameLists();
  std::vector<Ref<Component>>& due = dueScratch_;
  due.clear();
  for (Component* c : updaters_) {
    ++work_.componentsExamined;
    // A component without its Start gets no Update, so one created in this frame is left out of
    // both.
    if (c->on_ && c->started_) due.emplace_back(c);
  }
  for (const auto& ref : due) {
    Component* c = ref.get();
    // Checked again, as an Update earlier in the list may have hidden or disabled it.
    if (c && c->on_) {
      ++work_.updatesRun;
      c->Update();
    }
  }
}

// ---------------------------------------------------------------- objects

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  return createObject(std::move(name), parent, false);
}

GameObject& Engine::CreateUIObject(std::string name, GameObject* parent) {
  return createObject(std::move(name), parent, true);
}

GameObject& Engine::createObject(std::string name, GameObject* parent, bool isInterface) {
  BuildScope scope(*this);  // the Transform waits until the object is in the tree
  auto object = std::make_unique<GameObject>(*this, std::move(name), isInterface);
  GameObject& ref = *object;
  registerObject(ref);
  adopt(std::move(object), parent);
  return ref;
}

void Engine::registerObject(GameObject& object) {
  frameListsStale_ = true;
  // Objects are appended as they are numbered and removal keeps the order, so all_ stays in
  // creation order, which the frame lists and searches follow.
  object.creationOrder_ = nextCreationOrder_++;
  all_.push_back(&object);
}

// Appends as the last child, or as the last root when parent is null. No hook runs here; the
// caller syncs if the move can change what is shown.
void Engine::adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  object->parent_ = parent;
  if (parent) parent->transform().markChanged();  // its subtree's bounds have grown
  if (parent)
    parent->children_.push_back(std::move(object));
  else
    roots_.push_back(std::move(object));
}

// Hands ownership to the caller: letting the result go frees the object with its children.
std::unique_ptr<GameObject> Engine::detach(GameObject& object) {
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  KALAMEH_ASSERT(it != list.end(), "object is not in the tree");
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  if (owned->parent_) owned->parent_->transform().markChanged();
  owned->parent_ = nullptr;
  return owned;
}

bool Engine::reparent(GameObject& object, GameObject* newParent) {
  // Walks from the new parent to its root. For a tree A > B > C, moving A under C meets A on the
  // way up and is refused, as is moving A under itself; a cycle would cut the branch off from the
  // roots.
  for (GameObject* up = newParent; up; up = up->parent_)
    if (up == &object) {
      log().error("SetParent refused: " + object.name() + " would become its own descendant");
      return false;
    }
  if (object.parent_ == newParent) return true;
  adopt(detach(object), newParent);
  // The new ancestors may be hidden or shown where the old ones were not, so every component below
  // is compared again.
  syncSubtree(object);
  return true;
}

void Engine::componentAttached(Component& component) {
  frameListsStale_ = true;
  component.createdFrame_ = time_.frameCount;
  // Inside a build scope the hooks wait, so that Awake does not run on a half-built tree.
  if (buildDepth_ > 0) {
    component.pendingFirstSync_ = true;
    pendingSync_.emplace_back(&component);
  } else {
    syncComponent(component);
  }
}

void Engine::closeBuildScope() {
  // Only the outermost scope does the work: Instantiate opens one and each createObject within it
  // another, and their closing merely counts down.
  if (--buildDepth_ > 0) return;
  std::vector<Ref<Component>> pending;
  // Emptied before any hook runs, as an Awake may create objects and open scopes of its own.
  pending.swap(pendingSync_);
  // All flags are cleared before the first sync. Otherwise an Awake that enables a later component
  // of the batch would have that sync ignored.
  for (auto& ref : pending)
    if (Component* c = ref.get()) c->pendingFirstSync_ = false;
  for (auto& ref : pending)
    if (Component* c = ref.get()) {
      syncComponent(*c);
      c->owner_->shownCache_ = c->owner_->activeInHierarchy();
    }
}

void Engine::syncComponent(Component& c) {
  if (c.pendingFirstSync_) return;
  GameObject& object = *c.owner_;
  // The enabled flag is not asked: a disabled component on a shown object still awakes, but gets
  // no OnEnable.
  if (!c.awoken_ && !c.dying_ && object.activeInHierarchy()) {
    c.awoken_ = true;
    c.Awake();
  }
  // Worked out after Awake, which may have disabled the component or hidden its object.
  bool want = !c.dying_ && c.enabled_ && c.awoken_ && object.activeInHierarchy();
  if (want && !c.on_) {
    // The flag changes before the hook, here and below, so a sync reached from inside the hook
    // finds nothing left to do and does not call it twice.
    c.on_ = true;
    if (!c.started_) startsWaiting_ = true;
    c.OnEnable();
  } else if (!want && c.on_) {
    c.on_ = false;
    c.OnDisable();
  }
}

void Engine::syncSubtree(GameObject& root) {
  std::vector<GameObject*> objects;
  CollectSubtree(root, objects);
  // Hooks may destroy or move objects of the subtree, so both levels are held as Refs and skipped
  // when gone.
  std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
  for (auto& ref : refs) {
    GameObject* object = ref.get();
    if (!object) continue;
    std::vector<Ref<Component>> comps;
    for (const auto& c : object->components()) comps.emplace_back(c.get());
    for (auto& cref : comps)
      if (Component* c = cref.get()) syncComponent(*c);
    bool shown = object->activeInHierarchy();
    // Listeners hear only of the step from shown to hidden; an object that was hidden already is
    // not reported again.
    if (object->shownCache_ && !shown) notifyHidden(*object);
    object->shownCache_ = shown;
  }
}

void Engine::notifyHidden(GameObject& object) {
  // A copy, so a listener may remove itself during the call.
  auto listeners = listeners_;
  for (LifecycleListener* l : listeners) l->objectHidden(object);
}

GameObject& Engine::cloneTree(const GameObject& original, GameObject* parent,
                              std::unordered_map<const Object*, Object*>& map) {
  GameObject& copy = createObject(original.name(), parent, original.rectTransform() != nullptr);
  copy.tag_ = original.tag_;
  copy.activeSelf_ = original.activeSelf_;
  if (auto* rect = original.rectTransform())
    copy.rectTransform()->copyPlacementFrom(*rect);
  else
    copy.transform().copyPlacementFrom(original.transform());
  // The map pairs each original with its copy; Instantiate uses it to redirect references once the
  // whole tree exists.
  map[&original] = &copy;
  map[&original.transform()] = &copy.transform();
  for (const auto& c : original.components()) {
    // createObject has already made the copy's Transform, whose placement was copied above.
    // Components being destroyed are not carried over.
    if (c.get() == original.transform_ || c->dying_) continue;
    const TypeInfo* info = c->typeInfo();
    KALAMEH_ASSERT(info && info->clone, "Instantiate met a component type that is not registered as copyable");
    Component& cc = copy.attach(info->clone(*c));
    map[c.get()] = &cc;
  }
  for (const auto& child : original.children_)
    if (!child->dying_) cloneTree(*child, &copy, map);
  return copy;
}

GameObject& Engine::Instantiate(const GameObject& original, GameObject* parent) {
  // Holds back every Awake until the scope closes at the return, when names and references are
  // final.
  BuildScope scope(*this);
  std::unordered_map<const Object*, Object*> map;
  std::vector<GameObject*> siblings;
  if (parent)
    for (std::size_t i = 0; i < parent->childCount(); ++i) siblings.push_back(&parent->child(i));
  else
    siblings = roots();
  // Chosen before cloning, so the copy does not count among its own siblings. Only the top object
  // is renamed; descendants keep their names.
  std::string name = CopyName(original.name(), siblings);
  GameObject& copy = cloneTree(original, parent, map);
  copy.name_ = std::move(name);

  class Remap final : public RefVisitor {
   public:
    explicit Remap(std::unordered_map<const Object*, Object*>& m) : m_(m) {}
    void visit(RefBase& ref) override {
      // A reference to something inside the copied tree moves to its counterpart; one to an object
      // outside it has no entry and goes on pointing at the same object as the original's.
      auto it = m_.find(ref.object());
      if (it != m_.end()) ref.reset(it->second);
    }
   private:
    std::unordered_map<const Object*, Object*>& m_;
  } remap(map);
  std::vector<GameObject*> objects;
  CollectSubtree(copy, objects);
  for (GameObject* object : objects)
    for (const auto& c : object->components())
      if (const TypeInfo* info = c->typeInfo()) info->visitRefs(*c, remap);
  return copy;
}

void Engine::Destroy(GameObject& object) {
  // Repeated requests are dropped, so an object is queued once.
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  destroyQueue_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
  if (&component == component.owner_->transform_) {
    log().error("Destroy refused: a Transform goes only with its object");
    return;
  }
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  componentDestroyQueue_.emplace_back(&component);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  // The mark goes on the root, since unloadScene looks at roots only: keeping a child keeps its
  // whole tree.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->survivesSceneLoad_ = true;
}

void Engine::FlushDestroys() {
  // Loops until both queues stay empty, because an OnDisable or OnDestroy may ask for more
  // destruction. Components go before objects, and a Ref whose target was freed with its parent is
  // skipped.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Ref<Component>> comps;
    comps.swap(componentDestroyQueue_);
    for (auto& ref : comps)
      if (Component* c = ref.get()) destroyComponentNow(*c);
    std::vector<Ref<GameObject>> objects;
    objects.swap(destroyQueue_);
    for (auto& ref : objects)
      if (GameObject* o = ref.get()) destroyNow(*o);
  }
}

void Engine::destroyComponentNow(Component& c) {
  Ref<Component> ref(&c);
  // With this set, syncComponent can only turn the component off, which gives it OnDisable before
  // OnDestroy.
  c.dying_ = true;
  syncComponent(c);
  // A component that never awoke gets no OnDestroy.
  if (ref && c.awoken_) c.OnDestroy();
  if (!ref) return;
  auto listeners = listeners_;
  for (LifecycleListener* l : listeners) l->componentDestroyed(c);
  auto& list = c.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
  frameListsStale_ = true;
}

void Engine::destroyNow(GameObject& object) {
  Ref<GameObject> ref(&object);
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  // The whole subtree is marked before the first hook runs, so FindComponentsByTypeName called
  // from one no longer finds its components.
  for (GameObject* o : subtree) o->dying_ = true;
  syncSubtree(object);  // OnDisable for every component that was on
  std::vector<Ref<Component>> comps;
  for (GameObject* o : subtree)
    for (const auto& c : o->components()) comps.emplace_back(c.get());
  auto listeners = listeners_;
  for (auto& cref : comps) {
    Component* c = cref.get();
    if (!c) continue;
    c->dying_ = true;
    if (c->awoken_) c->OnDestroy();
    for (LifecycleListener* l : listeners)
      if (cref) l->componentDestroyed(*c);
  }
  if (!ref) return;
  subtree.clear();
  CollectSubtree(object, subtree);  // callbacks may have moved children
  std::unordered_set<GameObject*> gone(subtree.begin(), subtree.end());
  // The bare pointers leave all_ before the objects are freed below; otherwise the next walk would
  // read freed memory.
  all_.erase(std::remove_if(all_.begin(), all_.end(), [&](GameObject* o) { return gone.count(o) != 0; }),
             all_.end());
  frameListsStale_ = true;
  std::unique_ptr<GameObject> owned = detach(object);
  owned.reset();
}

// ---------------------------------------------------------------- finding

std::vector<GameObject*> Engine::allObjects() const { return all_; }

std::vector<GameObject*> Engine::roots() const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

GameObject* Engine::FindPath(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_)
    if (r->name() == first) {
      if (slash == std::string_view::npos) return r.get();
      // For "Menu/Panel/Title" the root "Menu" is asked for "Panel/Title". Root names may repeat,
      // so a miss goes on to the next root of that name.
      if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  // Hidden objects are left out here, while FindComponentsByTypeName includes them.
  for (GameObject* o : all_)
    if (o->tag() == tag && o->activeInHierarchy()) out.push_back(o);
  return out;
}

std::vector<Component*> Engine::FindComponentsByTypeName(const std::string& typeName) const {
  std::vector<Component*> out;
  const TypeInfo* wanted = TypeRegistry::instance().findByName(typeName);
  if (!wanted) return out;
  for (GameObject* o : all_) {
    if (o->dying_) continue;
    for (const auto& c : o->components()) {
      const TypeInfo* info = c->typeInfo();
      // isA lets a base type's name find derived components too; components of unregistered types
      // are passed over.
      if (!c->dying_ && info && info->isA(*wanted)) out.push_back(c.get());
    }
  }
  return out;
}

// ---------------------------------------------------------------- scenes

void Engine::LoadSceneImmediately(const std::string& name) {
  if (inFrame_) {
    log().error("LoadSceneImmediately refused inside a frame; use LoadScene");
    return;
  }
  scenes_.LoadScene(name);
  // Applied at once instead of at the end of a frame, which is possible only because no frame loop
  // is running.
  if (scenes_.loadPending()) scenes_.applyPendingLoad();
}

void Engine::unloadScene() {
  for (GameObject* root : roots())
    if (!root->survivesSceneLoad_) Destroy(*root);
  // Flushed here, so the old scene's hooks have run and its objects are freed when this returns.
  FlushDestroys();
}

}  // namespace platform
