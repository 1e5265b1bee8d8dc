#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

// A node of the scene graph: a name, a tag, a layer, an own active flag, a
// Transform (always its first component) and the components added to it.
// Owned by its Scene; create one with Scene::CreateObject or GameObject::Create.
class GameObject : public Object {
  struct Key {
    explicit Key() = default;
  };
  friend class Scene;

 public:
  GameObject(Key, std::string name, Scene& scene);
  ~GameObject();

  // A new object in the active scene, or under `parent` (in the parent's scene).
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The first active object with this name in any loaded scene, or null.
  static GameObject* Find(std::string_view name);

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string tag) { m_tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_tag == tag; }
  int Layer() const { return m_layer; }
  void SetLayer(int layer) { m_layer = layer; }

  bool ActiveSelf() const { return m_activeSelf; }
  bool ActiveInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool active);

  Transform& GetTransform() const { return *m_transform; }
  Scene& GetScene() const { return *m_scene; }
  // True from Destroy() on; the object still exists until the end of the frame.
  bool IsDestroying() const { return m_destroying; }
  // Same as Object::Destroy(*this): deferred to the end of the frame.
  void Destroy();

  // Adds a component; Awake and OnEnable run before this returns when the
  // object is active. Adding a Transform subclass (RectTransform) replaces the
  // object's Transform, keeping its place in the hierarchy and its values.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);

  template <typename T>
  T* GetComponent() const;
  // Calls fn(T&) for each component that is a T, in order, without building a
  // list: the form for code that runs every frame.
  template <typename T, typename Fn>
  void ForEachComponent(Fn&& fn) const;
  template <typename T>
  void GetComponents(std::vector<T*>& out) const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // Searches this object, then its descendants depth first.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Searches this object, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const;

  std::size_t ComponentCount() const { return m_components.size(); }
  Component& ComponentAt(std::size_t index) const { return *m_components[index]; }

  // Hierarchy shortcuts for the templates above (the Transform holds the truth).
  std::size_t ChildCount() const;
  GameObject& ChildAt(std::size_t index) const;
  GameObject* ParentObject() const;

 private:
  friend class Component;
  friend class Object;
  friend class SceneManager;
  friend class Transform;

  Component& Attach(std::unique_ptr<Component> component);
  Component& ReplaceTransform(std::unique_ptr<Component> transform);
  static void BeginConstruction(GameObject& owner);
  static void EndConstruction();
  // The object whose component is being constructed, so a component's
  // constructor already knows its owner.
  static inline GameObject* s_constructing = nullptr;

  void UpdateActiveInHierarchy();
  void MarkDestroying();
  void DestroyComponentsNow();
  void RemoveComponent(Component& component);

  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = true;
  bool m_destroying = false;
  bool m_destroyed = false;  // hooks done, freed by its scene next
  Scene* m_scene;
  Transform* m_transform = nullptr;
  std::vector<std::unique_ptr<Component>> m_components;
};

// ---- templates ----

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
  BeginConstruction(*this);
  std::unique_ptr<T> component;
  try {
    component = std::make_unique<T>(std::forward<Args>(args)...);
  } catch (...) {
    EndConstruction();
    throw;
  }
  EndConstruction();
  T* raw = component.get();
  raw->m_typeId = TypeId::Of<T>();
  raw->m_frameHooks = Component::OverriddenFrameHooks<T>();
  if constexpr (std::is_base_of_v<Transform, T>) {
    ReplaceTransform(std::move(component));
  } else {
    Attach(std::move(component));
  }
  return *raw;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const auto& component : m_components) {
    if (auto* found = component->template As<T>()) return found;
  }
  return nullptr;
}

template <typename T, typename Fn>
void GameObject::ForEachComponent(Fn&& fn) const {
  // Indexes: fn may add components.
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    if (auto* found = m_components[i]->template As<T>()) fn(*found);
  }
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  ForEachComponent<T>([&](T& found) { out.push_back(&found); });
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  GetComponents(out);
  return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !m_activeInHierarchy) return nullptr;
  if (auto* found = GetComponent<T>()) return found;
  for (std::size_t i = 0; i < ChildCount(); ++i) {
    if (auto* found = ChildAt(i).GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !m_activeInHierarchy) return;
  GetComponents(out);
  for (std::size_t i = 0; i < ChildCount(); ++i) ChildAt(i).GetComponentsInChildren(out, includeInactive);
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  GetComponentsInChildren(out, includeInactive);
  return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* object = this; object != nullptr; object = object->ParentObject()) {
    if (auto* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return m_gameObject->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_gameObject->GetComponentInChildren<T>(includeInactive);
}

template <typename T>
T* Component::GetComponentInParent() const {
  return m_gameObject->GetComponentInParent<T>();
}

}  // namespace engine

#include "engine/core/Transform.h"
