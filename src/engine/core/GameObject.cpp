/*
 * Builds the nodes of the scene graph, attaches and removes their components, and passes the
 * active and destroying flags down the tree. Component slot 0 holds the Transform from
 * construction on, and parent and child lookups go through it. A new component is stored,
 * registered with the scene manager and only then awakened; on an inactive object that waits until
 * UpdateActiveInHierarchy turns the object on. Teardown is split into marking the subtree, running
 * the destroy hooks and freeing the components.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

GameObject::GameObject(Key, std::string name, Scene& scene) : m_name(std::move(name)), m_scene(&scene) {
  BeginConstruction(*this);
  auto transform = std::make_unique<Transform>();
  EndConstruction();
  // This Transform does not pass through AddComponent or Attach, so the type id and frame hooks
  // are filled in here, and it counts as awake from the start.
  transform->m_awoken = true;
  transform->m_typeId = TypeId::Of<Transform>();
  transform->m_frameHooks = Component::OverriddenFrameHooks<Transform>();
  m_transform = transform.get();
  m_components.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Components go in reverse order, the Transform last: others may still
  // read it from their destructors.
  while (!m_components.empty()) m_components.pop_back();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  if (parent != nullptr) return parent->GetGameObject().GetScene().CreateObject(std::move(name), parent);
  return SceneManager::Get().ActiveScene().CreateObject(std::move(name));
}

GameObject* GameObject::Find(std::string_view name) { return SceneManager::Get().Find(name); }

void GameObject::SetActive(bool active) {
  if (m_activeSelf == active) return;
  m_activeSelf = active;
  UpdateActiveInHierarchy();
}

void GameObject::Destroy() { m_scene->Manager().Destroy(*this); }

std::size_t GameObject::ChildCount() const { return m_transform->ChildCount(); }

GameObject& GameObject::ChildAt(std::size_t index) const {
  return m_transform->GetChild(index).GetGameObject();
}

GameObject* GameObject::ParentObject() const {
  Transform* parent = m_transform->Parent();
  return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

void GameObject::BeginConstruction(GameObject& owner) { s_constructing = &owner; }

void GameObject::EndConstruction() { s_constructing = nullptr; }

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  m_components.push_back(std::move(component));
  // MarkDestroying has already walked the list by now, so a late component takes the flag here; it
  // is registered but gets no Awake.
  if (m_destroying) added.m_destroying = true;
  m_scene->Manager().Register(added);
  if (m_activeInHierarchy && !m_destroying) {
    added.DoAwake();
    added.RefreshLive();
  }
  return added;
}

// Each link moves to the new Transform before the old one is freed, so neither the parent, the
// children nor m_transform is left pointing at it. Taking over the old entry in the parent's child
// list keeps the sibling order.
Component& GameObject::ReplaceTransform(std::unique_ptr<Component> replacement) {
  auto& fresh = static_cast<Transform&>(*replacement);
  Transform& old = *m_transform;
  fresh.CopyFrom(old);
  fresh.m_parent = old.m_parent;
  if (old.m_parent != nullptr)
    std::replace(old.m_parent->m_children.begin(), old.m_parent->m_children.end(), &old, &fresh);
  fresh.m_children = std::move(old.m_children);
  for (Transform* child : fresh.m_children) child->m_parent = &fresh;
  old.m_parent = nullptr;
  old.m_children.clear();
  fresh.m_awoken = true;
  m_transform = &fresh;
  std::unique_ptr<Component> previous = std::move(m_components.front());
  m_components.front() = std::move(replacement);
  previous->ReleaseLifeline();
  previous.reset();
  fresh.MarkDirty();
  fresh.OnParentChanged();
  return fresh;
}

void GameObject::UpdateActiveInHierarchy() {
  const GameObject* parent = ParentObject();
  const bool active = m_activeSelf && (parent == nullptr || parent->m_activeInHierarchy);
  // An unchanged result ends the walk. A child with its own flag off under a parent being turned
  // on computes false, equal to its stored false, so its whole subtree is left alone.
  if (active == m_activeInHierarchy) return;
  m_activeInHierarchy = active;
  // Indexes, not iterators: hooks may add components or children.
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    Component& component = *m_components[i];
    if (active && !m_destroying) component.DoAwake();
    component.RefreshLive();
  }
  for (std::size_t i = 0; i < ChildCount(); ++i) ChildAt(i).UpdateActiveInHierarchy();
}

void GameObject::MarkDestroying() {
  m_destroying = true;
  for (auto& component : m_components) component->m_destroying = true;
  for (std::size_t i = 0; i < ChildCount(); ++i) ChildAt(i).MarkDestroying();
}

void GameObject::DestroyComponentsNow() {
  for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->DoDestroy();
}

void GameObject::RemoveComponent(Component& component) {
  auto it = std::find_if(m_components.begin(), m_components.end(),
                         [&](const auto& owned) { return owned.get() == &component; });
  if (it == m_components.end()) return;
  // Taken out of the list first, so lookups no longer find it; the component is freed when
  // `removed` goes out of scope.
  std::unique_ptr<Component> removed = std::move(*it);
  m_components.erase(it);
  removed->ReleaseLifeline();
}

}  // namespace engine
