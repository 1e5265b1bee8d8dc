#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class SceneManager;
class Transform;

// A loaded scene: owns its objects (children included), in creation order.
// The persistent area of DontDestroyOnLoad objects is a Scene too.
class Scene {
  struct Key {
    explicit Key() = default;
  };
  friend class SceneManager;

 public:
  Scene(Key, std::string name, SceneManager& manager, bool persistent);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return m_name; }
  bool IsPersistent() const { return m_persistent; }
  SceneManager& Manager() const { return m_manager; }

  // A new object at the root of this scene, or under `parent` (which must
  // belong to this scene).
  GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);

  // Every object of the scene, in the order it arrived.
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_objects; }
  std::vector<GameObject*> RootObjects() const;
  // First object with this name (active or not), or null.
  GameObject* Find(std::string_view name) const;

 private:
  friend class GameObject;
  friend class Transform;

  // Ownership moves between scenes when an object is re-parented across them
  // or marked DontDestroyOnLoad.
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);
  // Frees objects already destroyed (their hooks have run).
  void RemoveDestroyed();

  std::string m_name;
  SceneManager& m_manager;
  bool m_persistent;
  bool m_unloading = false;
  std::vector<std::unique_ptr<GameObject>> m_objects;
};

}  // namespace engine
