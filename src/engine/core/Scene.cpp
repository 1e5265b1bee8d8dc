/*
 * Creates, finds and hands over the objects a scene owns. Every object sits in one flat list,
 * children included, while the hierarchy lives in the transforms. Release and Adopt pass ownership
 * from one scene to another, and RemoveDestroyed frees what SceneManager has already marked.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::Scene(Key, std::string name, SceneManager& manager, bool persistent)
    : m_name(std::move(name)), m_manager(manager), m_persistent(persistent) {
  m_objects.reserve(64);
}

// Defined here because freeing the unique_ptrs needs the full GameObject type, which the header
// only declares.
Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  // The parent's scene takes over, so a child starts out owned by the same scene as its parent.
  if (parent != nullptr && &parent->GetGameObject().GetScene() != this) {
    return parent->GetGameObject().GetScene().CreateObject(std::move(name), parent);
  }
  m_objects.push_back(std::make_unique<GameObject>(GameObject::Key{}, std::move(name), *this));
  GameObject& object = *m_objects.back();
  if (parent != nullptr) object.GetTransform().SetParent(parent, false);
  return object;
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : m_objects) {
    if (object->GetTransform().Parent() == nullptr && !object->IsDestroying()) roots.push_back(object.get());
  }
  return roots;
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : m_objects) {
    if (object->Name() == name && !object->IsDestroying()) return object.get();
  }
  return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->m_scene = this;
  m_objects.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  auto it = std::find_if(m_objects.begin(), m_objects.end(),
                         [&](const auto& owned) { return owned.get() == &object; });
  if (it == m_objects.end()) return nullptr;
  // Ownership leaves the slot first, since erasing a filled slot would free the object.
  std::unique_ptr<GameObject> released = std::move(*it);
  m_objects.erase(it);
  return released;
}

void Scene::RemoveDestroyed() {
  std::erase_if(m_objects, [](const auto& object) { return object->m_destroyed; });
}

}  // namespace engine
