#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/core/TypeId.h"
#include "util/Event.h"

namespace engine {

class Component;

enum class LoadSceneMode { Single, Additive };

// Holds the loaded scenes, the persistent area and the frame's component
// lists, and runs the component hooks for the Application's frame phases.
// One exists at a time (the Application owns it); Get() reaches it.
//
// Components run in creation order, from one flat list per frame hook that
// holds only the components whose class overrides it, so a frame walks memory
// forward, skips idle components and allocates nothing once the scene is built.
//
// It also holds the engine's registries (the enabled cameras, renderers,
// canvases, overlays, colliders, the drawing render system): Registry<T>().
// They live and die with this manager, so with the Application that owns it.
class SceneManager {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  static SceneManager& Get();
  static SceneManager* TryGet();

  // ---- scenes ----
  // Builders create the scene's objects in code; registering a name again
  // replaces its builder.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // Completes at the end of a later frame than this call: Single unloads every
  // loaded scene first (persistent objects stay), then builds and activates.
  // Throws std::invalid_argument for a name that was never registered.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
  // At once, outside a frame only (boot, tests); throws std::logic_error
  // during one, where LoadSceneAsync is the way.
  Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // An empty scene, loaded additively (tests, tools).
  Scene& CreateScene(std::string name);
  // Destroys the scene's objects at the end of the frame (at once outside one).
  void UnloadScene(Scene& scene);

  // While the last loaded scene is being torn down, a fresh "Untitled" one,
  // so objects its hooks make have somewhere to live.
  Scene& ActiveScene() const;
  void SetActiveScene(Scene& scene);
  Scene& PersistentScene() const { return *m_persistent; }
  Scene* FindScene(std::string_view name) const;
  std::size_t LoadedSceneCount() const { return m_scenes.size(); }
  Scene& LoadedSceneAt(std::size_t index) const { return *m_scenes[index]; }

  Vantor::Utils::Event<Scene&>& SceneLoaded() { return m_sceneLoaded; }
  Vantor::Utils::Event<Scene&>& SceneUnloaded() { return m_sceneUnloaded; }

  // ---- objects ----
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyImmediate(GameObject& object);
  void DestroyImmediate(Component& component);
  void DontDestroyOnLoad(GameObject& object);

  // Active objects only, unless asked; loaded scenes first, then the
  // persistent area.
  GameObject* Find(std::string_view name) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  RoutineScheduler& Routines() { return m_routines; }

  // The registry of type T for this manager's world, made on first use and
  // freed after every object is. A T is any default-constructible holder; the
  // area that uses it owns its meaning (e.g. the enabled cameras in order).
  template <typename T>
  T& Registry();

  // ---- frame phases (driven by the Application) ----
  void BeginFrame() { m_inFrame = true; }
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  // Deferred destruction, then pending scene loads and unloads.
  void EndFrame();
  bool InFrame() const { return m_inFrame; }

  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationQuit();
  // Destroys everything (OnDisable / OnDestroy for all), persistent area too.
  void UnloadAll();

  std::size_t ComponentCount() const { return m_components.size() - m_componentHoles; }
  // Components whose class overrides that frame hook (Component::kUpdateHook...).
  std::size_t TickingCount(Component::FrameHook hook) const;

 private:
  friend class Component;
  friend class GameObject;
  friend class Object;
  friend class Transform;

  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::uint64_t requestFrame;
    std::shared_ptr<SceneLoadOperation> operation;
  };

  void Register(Component& component);
  void Unregister(Component& component);
  void QueueStart(Component& component);
  void RunPendingStarts();
  void FlushDestroyed();
  void ProcessLoads();
  Scene& BuildScene(const std::string& name, LoadSceneMode mode);
  void DestroySceneNow(Scene& scene);
  void DestroyObjectNow(GameObject& object);
  Scene& NewScene(std::string name);
  // Moves `root` and its descendants to `target` (ownership included).
  void MoveToScene(GameObject& root, Scene& target);
  void CompactComponents();
  template <typename Hook>
  void RunFrameHook(std::size_t list, Hook&& hook);
  void MarkUnloading(Scene& scene);
  void EnsureActiveScene();

  // First, so they outlive the scenes: a component leaves its registry as it goes.
  std::vector<std::shared_ptr<void>> m_registries;
  std::map<std::string, SceneBuilder, std::less<>> m_builders;
  std::vector<std::unique_ptr<Scene>> m_scenes;
  std::unique_ptr<Scene> m_persistent;
  Scene* m_activeScene = nullptr;

  std::vector<Component*> m_components;
  std::size_t m_componentHoles = 0;
  // Per frame hook (FixedUpdate, Update, LateUpdate): the components that override it.
  std::array<std::vector<Component*>, Component::kFrameHookCount> m_ticking;
  std::array<std::size_t, Component::kFrameHookCount> m_tickingHoles{};
  std::vector<Component*> m_pendingStarts;
  std::vector<Handle<GameObject>> m_pendingObjectDestroys;
  std::vector<Handle<Component>> m_pendingComponentDestroys;
  std::vector<PendingLoad> m_pendingLoads;
  std::vector<Scene*> m_pendingUnloads;
  RoutineScheduler m_routines;
  bool m_inFrame = false;
  bool m_flushing = false;

  Vantor::Utils::Event<Scene&> m_sceneLoaded;
  Vantor::Utils::Event<Scene&> m_sceneUnloaded;
};

template <typename T>
T& SceneManager::Registry() {
  const std::size_t id = TypeId::Of<T>();
  if (id >= m_registries.size()) m_registries.resize(id + 1);
  if (!m_registries[id]) m_registries[id] = std::make_shared<T>();
  return *static_cast<T*>(m_registries[id].get());
}

template <typename T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  auto collect = [&](const Scene& scene) {
    for (const auto& object : scene.Objects()) {
      if (object->IsDestroying() || (!includeInactive && !object->ActiveInHierarchy())) continue;
      object->template GetComponents<T>(out);
    }
  };
  for (const auto& scene : m_scenes) collect(*scene);
  collect(*m_persistent);
  return out;
}

template <typename T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
  auto found = FindObjectsOfType<T>(includeInactive);
  return found.empty() ? nullptr : found.front();
}

}  // namespace engine
