/*
 * Builds the nodes of the object tree, looks things up in it and tears it down. A node owns its
 * children and components, and only points back to its parent and engine. A change to the shown
 * flag or the component list is stored here first, then handed to the engine, which follows it up.
 */
#include "platform/object/GameObject.h"

#include "platform/object/Engine.h"
#include "platform/object/RectTransform.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name, bool isInterface)
    : engine_(&engine), name_(std::move(name)) {
  std::unique_ptr<Transform> t;
  if (isInterface)
    t = std::make_unique<RectTransform>();
  else
    t = std::make_unique<Transform>();
  // Taken before the move below leaves t empty.
  transform_ = t.get();
  t->updates_ = false;  // a Transform has no Update
  attach(std::move(t));
}

GameObject::~GameObject() {
  // Children first, then components, each in reverse order of creation.
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

bool GameObject::activeInHierarchy() const {
  // One hidden or dying ancestor hides the object, whatever its own flag says.
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_ || o->dying_) return false;
  return true;
}

void GameObject::SetActive(bool shown) {
  if (activeSelf_ == shown) return;
  activeSelf_ = shown;
  engine_->syncSubtree(*this);
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

std::vector<Ref<GameObject>> GameObject::childrenSnapshot() const {
  std::vector<Ref<GameObject>> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.emplace_back(c.get());
  return out;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  // For "a/b" the first pass steps to child a and leaves "b". An empty path gives this object
  // itself; a missing name ends the walk with nullptr.
  while (at && !path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    at = at->FindChild(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

std::size_t GameObject::siblingIndex() const {
  if (!parent_) {
    auto roots = engine_->roots();
    for (std::size_t i = 0; i < roots.size(); ++i)
      if (roots[i] == this) return i;
    // 0 is also the answer for a root the engine does not list.
    return 0;
  }
  for (std::size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return i;
  return 0;
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Owner and list entry are set before the engine is told, so it finds the component in place.
  c.owner_ = this;
  components_.push_back(std::move(component));
  engine_->componentAttached(c);
  return c;
}

}  // namespace platform
