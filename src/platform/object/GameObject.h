#pragma once
// GameObject: a named node of the scene tree with a tag, a shown flag, a Transform
// (a RectTransform for interface objects), ordered children and components.
//
// Objects are created through the Engine (Engine::CreateObject, Instantiate, a scene
// builder) and owned by the tree: a root by the engine, a child by its parent.
// Keep Ref<GameObject>, never a raw pointer, across frames.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Transform.h"

namespace platform {

class RectTransform;

class GameObject final : public Object {
 public:
  GameObject(Engine& engine, std::string name, bool isInterface);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Shows or hides the object; OnEnable/OnDisable run at once for every component
  // whose on-state changes (Awake first for those never awoken).
  void SetActive(bool shown);

  Transform& transform() const { return *transform_; }
  // The interface transform, or nullptr for a plain object.
  RectTransform* rectTransform() const;

  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject& child(std::size_t index) const { return *children_.at(index); }
  // The children as they are now; safe to walk while the tree changes.
  std::vector<Ref<GameObject>> childrenSnapshot() const;
  // The first direct child with this name, or nullptr.
  GameObject* FindChild(std::string_view name) const;
  // A descendant by a path of names joined by '/', or nullptr.
  GameObject* Find(std::string_view path) const;
  // The path of names from the scene root, joined by '/'.
  std::string path() const;
  // Position among its siblings.
  std::size_t siblingIndex() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeHidden = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Engine& engine() const { return *engine_; }
  bool destroyRequested() const { return destroyRequested_; }
  // Creation order across the whole engine: scene build order, then creation order.
  std::uint64_t creationOrder() const { return creationOrder_; }

 private:
  friend class Engine;
  friend class Transform;
  Component& attach(std::unique_ptr<Component> component);

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  bool survivesSceneLoad_ = false;
  bool dying_ = false;
  bool shownCache_ = false;  // shown in hierarchy at the last sync
  std::uint64_t creationOrder_ = 0;
  GameObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one Transform");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->updates_ = kHasOwnUpdate<T>;
  return static_cast<T&>(attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dying_) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeHidden) const {
  if (!includeHidden && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeHidden)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeHidden) const {
  std::vector<T*> out;
  if (!includeHidden && !activeInHierarchy()) return out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dying_) out.push_back(t);
  for (const auto& child : children_) {
    auto more = child->GetComponentsInChildren<T>(includeHidden);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject().GetComponent<T>();
}

}  // namespace platform
