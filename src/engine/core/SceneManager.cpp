/*
 * Runs the world of scenes, objects and components through each frame. Components enter flat lists
 * through Register, get their Start from a queue, and are then visited by the Run* phases. Destroy
 * only marks and queues; FlushDestroyed does the work at the frame's end, before ProcessLoads
 * builds requested scenes. Hooks can change nearly all of this state while it is being walked, so
 * removed list entries become null holes, loops go by index, and queues are swapped out before
 * they are processed. CompactComponents closes the holes once the frame's hooks have run.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

SceneManager* g_current = nullptr;

// OnDestroy may destroy further objects; this many rounds is far beyond any
// real chain and stops a component that keeps re-creating itself.
constexpr int kMaxDestroyRounds = 16;

// Visits the parent before its children. The child list is read live, so `fn` must not change
// parent links; DestroyObjectNow therefore collects handles first and runs hooks afterwards.
template <typename Fn>
void ForEachInSubtree(GameObject& root, Fn&& fn) {
  fn(root);
  for (std::size_t i = 0; i < root.ChildCount(); ++i) ForEachInSubtree(root.ChildAt(i), fn);
}

}  // namespace

SceneManager::SceneManager() {
  if (g_current != nullptr) throw std::logic_error("SceneManager - only one can exist at a time");
  g_current = this;
  m_components.reserve(1024);
  for (auto& ticking : m_ticking) ticking.reserve(256);
  m_pendingStarts.reserve(256);
  m_pendingObjectDestroys.reserve(64);
  m_pendingComponentDestroys.reserve(64);
  m_persistent = std::make_unique<Scene>(Scene::Key{}, "DontDestroyOnLoad", *this, true);
  m_activeScene = &NewScene("Untitled");
}

SceneManager::~SceneManager() {
  // Objects go while Get() still reaches this manager, because their hooks may call it.
  UnloadAll();
  m_routines.Clear();
  g_current = nullptr;
}

SceneManager& SceneManager::Get() {
  if (g_current == nullptr)
    throw std::logic_error("SceneManager - none exists (is the Application running?)");
  return *g_current;
}

SceneManager* SceneManager::TryGet() { return g_current; }

// ---- scenes ----

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
  m_builders.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) const { return m_builders.find(name) != m_builders.end(); }

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                 LoadSceneMode mode) {
  if (!HasScene(name))
    throw std::invalid_argument("SceneManager - no scene is registered as \"" + name + "\"");
  auto operation = std::make_shared<SceneLoadOperation>(name);
  // The entry and the caller share the operation, so the caller can drop its pointer without
  // cancelling the load. The frame count lets ProcessLoads hold the request back until a later
  // frame.
  m_pendingLoads.push_back(PendingLoad{name, mode, Time::FrameCount(), operation});
  return operation;
}

Scene& SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!HasScene(name))
    throw std::invalid_argument("SceneManager - no scene is registered as \"" + name + "\"");
  if (m_inFrame) {
    // Tearing scenes down under running hooks is unsafe; the frame's end is the place.
    throw std::logic_error("SceneManager - LoadScene(\"" + name + "\") during a frame: use LoadSceneAsync");
  }
  return BuildScene(name, mode);
}

Scene& SceneManager::CreateScene(std::string name) { return NewScene(std::move(name)); }

void SceneManager::UnloadScene(Scene& scene) {
  MarkUnloading(scene);
  // During a frame the scene is only marked and EndFrame does the rest; outside one nothing else
  // would flush it, so it happens here.
  if (!m_inFrame) {
    FlushDestroyed();
    EnsureActiveScene();
  }
}

void SceneManager::MarkUnloading(Scene& scene) {
  if (scene.IsPersistent()) {
    Log::Warning("SceneManager - the persistent area cannot be unloaded");
    return;
  }
  // A second request must not queue the roots or pick an active scene again.
  if (scene.m_unloading) return;
  scene.m_unloading = true;
  for (GameObject* root : scene.RootObjects()) Destroy(*root);
  if (&scene != m_activeScene) return;
  // The first loaded scene that is not unloading takes over. With none left this stays null until
  // ActiveScene or EnsureActiveScene makes a new one.
  m_activeScene = nullptr;
  for (const auto& other : m_scenes) {
    if (!other->m_unloading) {
      m_activeScene = other.get();
      break;
    }
  }
}

void SceneManager::EnsureActiveScene() {
  if (m_activeScene == nullptr) m_activeScene = &NewScene("Untitled");
}

Scene& SceneManager::ActiveScene() const {
  // Never const in fact: the Application owns the one manager.
  if (m_activeScene == nullptr) const_cast<SceneManager*>(this)->EnsureActiveScene();
  return *m_activeScene;
}

void SceneManager::SetActiveScene(Scene& scene) {
  if (scene.IsPersistent() || scene.m_unloading) {
    Log::Warning("SceneManager - \"" + scene.Name() + "\" cannot be the active scene");
    return;
  }
  m_activeScene = &scene;
}

Scene* SceneManager::FindScene(std::string_view name) const {
  for (const auto& scene : m_scenes) {
    if (scene->Name() == name && !scene->m_unloading) return scene.get();
  }
  return nullptr;
}

Scene& SceneManager::NewScene(std::string name) {
  // Each scene has its own allocation, so a Scene& stays valid when m_scenes grows.
  m_scenes.push_back(std::make_unique<Scene>(Scene::Key{}, std::move(name), *this, false));
  return *m_scenes.back();
}

Scene& SceneManager::BuildScene(const std::string& name, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    // The old scenes go first, so single instances of the new one find no
    // leftover to defer to.
    for (const auto& scene : m_scenes) MarkUnloading(*scene);
    FlushDestroyed();
  }
  Scene& scene = NewScene(name);
  // Kept for Additive, which gives the active role back after the build. With Single the new scene
  // keeps it, even if a hook of the old scenes caused an "Untitled" one to be made meanwhile.
  Scene* previousActive = m_activeScene;
  // Objects the builder makes with GameObject::Create land in the new scene.
  m_activeScene = &scene;
  try {
    m_builders.at(name)(scene);
  } catch (...) {
    if (mode == LoadSceneMode::Additive && previousActive != nullptr) m_activeScene = previousActive;
    throw;
  }
  if (mode == LoadSceneMode::Additive && previousActive != nullptr && !previousActive->m_unloading) {
    m_activeScene = previousActive;
  }
  // Whatever the builder destroyed is gone before SceneLoaded subscribers see the scene.
  FlushDestroyed();
  m_sceneLoaded.Invoke(scene);
  return scene;
}

void SceneManager::ProcessLoads() {
  if (m_pendingLoads.empty()) return;
  const std::uint64_t frame = Time::FrameCount();
  // Loads asked for while building are for a later frame.
  std::vector<PendingLoad> due;
  for (auto it = m_pendingLoads.begin(); it != m_pendingLoads.end();) {
    // A request recorded at frame count 10 is skipped while the count is 10 and taken once it
    // reaches 11. Due loads move to their own list because a builder may append to m_pendingLoads
    // while they run.
    if (it->requestFrame < frame) {
      due.push_back(std::move(*it));
      it = m_pendingLoads.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& load : due) {
    Scene& scene = BuildScene(load.name, load.mode);
    load.operation->Finish(scene);
  }
}

// ---- objects ----

void SceneManager::Destroy(GameObject& object) {
  // An object already being destroyed is queued no second time, so a repeated call is harmless.
  if (object.m_destroying) return;
  object.MarkDestroying();
  m_pendingObjectDestroys.emplace_back(object);
}

void SceneManager::Destroy(Component& component) {
  if (component.As<Transform>() != nullptr) {
    Log::Error("SceneManager - a Transform cannot be destroyed on its own; destroy \"" + component.Name() +
               "\" instead");
    return;
  }
  if (component.m_destroying) return;
  component.m_destroying = true;
  m_pendingComponentDestroys.emplace_back(component);
}

void SceneManager::DestroyImmediate(GameObject& object) {
  // Taken before the teardown, because RemoveDestroyed frees the object at the end and `object`
  // must not be used after it.
  Scene& scene = object.GetScene();
  object.MarkDestroying();
  DestroyObjectNow(object);
  scene.RemoveDestroyed();
}

void SceneManager::DestroyImmediate(Component& component) {
  if (dynamic_cast<Transform*>(&component) != nullptr) {
    Log::Error("SceneManager - a Transform cannot be destroyed on its own; destroy \"" + component.Name() +
               "\" instead");
    return;
  }
  GameObject& owner = component.GetGameObject();
  component.m_destroying = true;
  component.DoDestroy();
  owner.RemoveComponent(component);
}

// Tears down a subtree in passes that each cover all of it: live components are disabled, then
// components are destroyed, then objects are marked and unlinked, and lifelines are released last.
// So each OnDisable of the subtree's live components runs before DestroyComponentsNow is called on
// any of its objects. The memory stays until Scene::RemoveDestroyed, so callers must run that
// afterwards.
void SceneManager::DestroyObjectNow(GameObject& root) {
  if (root.m_destroyed) return;
  // Handles: a hook may re-parent or destroy parts of the subtree meanwhile.
  std::vector<Handle<GameObject>> subtree;
  ForEachInSubtree(root, [&](GameObject& object) { subtree.emplace_back(object); });

  for (const auto& handle : subtree) {
    if (GameObject* object = handle.Get()) {
      // By index with the size read each time, since OnDisable may add components and reallocate
      // the vector.
      for (std::size_t i = 0; i < object->m_components.size(); ++i) {
        Component& component = *object->m_components[i];
        if (component.m_live) {
          // Cleared before the hook, so code called from OnDisable already sees the component as
          // off and this loop cannot disable it twice.
          component.m_live = false;
          component.StopAllRoutines();
          component.OnDisable();
        }
      }
    }
  }
  for (const auto& handle : subtree) {
    if (GameObject* object = handle.Get()) object->DestroyComponentsNow();
  }
  if (GameObject* object = subtree.front().Get()) object->GetTransform().DetachFromParent();
  // All marks are set before links are cut: the next loop reads them to tell a parent that lives
  // on from one inside this subtree.
  for (const auto& handle : subtree) {
    if (GameObject* object = handle.Get()) object->m_destroyed = true;
  }
  for (const auto& handle : subtree) {
    GameObject* object = handle.Get();
    if (object == nullptr) continue;
    Transform& transform = object->GetTransform();
    // A hook may have handed this object to a parent that lives on: that
    // parent must not keep a link to it.
    if (transform.m_parent != nullptr && !transform.m_parent->GetGameObject().m_destroyed)
      transform.DetachFromParent();
    transform.m_parent = nullptr;
    // Children the hooks gave it heard none of them: they follow at the next round.
    for (Transform* child : transform.m_children) {
      GameObject& late = child->GetGameObject();
      if (late.m_destroyed) continue;
      // Unlinked first, because the parent's transform is freed before the next round reaches this
      // child.
      child->m_parent = nullptr;
      Destroy(late);
    }
    transform.m_children.clear();
    for (auto& component : object->m_components) component->ReleaseLifeline();
  }
  for (const auto& handle : subtree) {
    if (GameObject* object = handle.Get()) object->ReleaseLifeline();
  }
}

// Works off queued destructions in rounds, then removes unloading scenes. If destroying A makes
// its hook destroy B, A goes in round one and B in round two. Anything still queued after the last
// round waits for the next flush.
void SceneManager::FlushDestroyed() {
  if (m_flushing) return;  // an OnDestroy destroying more: the rounds below take it
  m_flushing = true;
  for (int round = 0; round < kMaxDestroyRounds; ++round) {
    if (m_pendingObjectDestroys.empty() && m_pendingComponentDestroys.empty()) break;
    std::vector<Handle<GameObject>> objects;
    std::vector<Handle<Component>> components;
    // Swapping leaves the member queues empty, so hooks can add to them while these local lists
    // are walked.
    objects.swap(m_pendingObjectDestroys);
    components.swap(m_pendingComponentDestroys);
    for (const auto& handle : components) {
      if (Component* component = handle.Get()) {
        GameObject& owner = component->GetGameObject();
        if (owner.m_destroying) continue;  // goes with its object
        component->DoDestroy();
        owner.RemoveComponent(*component);
      }
    }
    for (const auto& handle : objects) {
      if (GameObject* object = handle.Get()) DestroyObjectNow(*object);
    }
    // Memory is freed only after both lists are done, so objects marked in this round stay valid
    // while its remaining hooks run.
    for (const auto& scene : m_scenes) scene->RemoveDestroyed();
    m_persistent->RemoveDestroyed();
    // Give the vectors' room back for the next frame.
    objects.clear();
    components.clear();
    // Swapped back only when empty; otherwise the entries that hooks queued for the next round
    // would be lost.
    if (m_pendingObjectDestroys.empty()) m_pendingObjectDestroys.swap(objects);
    if (m_pendingComponentDestroys.empty()) m_pendingComponentDestroys.swap(components);
  }
  // Unloaded scenes go once their objects have. Indexes, not iterators: the
  // hooks below may make objects, even scenes.
  for (std::size_t i = 0; i < m_scenes.size();) {
    Scene& scene = *m_scenes[i];
    if (!scene.m_unloading) {
      ++i;
      continue;
    }
    // Catches objects that hooks made in the scene after its roots were queued. The size is read
    // each time because these hooks may add more.
    for (std::size_t n = 0; n < scene.Objects().size(); ++n) {
      GameObject& object = *scene.Objects()[n];
      if (!object.m_destroyed) {
        object.MarkDestroying();
        DestroyObjectNow(object);
      }
    }
    scene.RemoveDestroyed();
    // The scene leaves the list before the event, so subscribers no longer find it among the
    // loaded ones, yet it stays alive until they return. `i` does not advance, since the next
    // scene slides into this slot.
    std::unique_ptr<Scene> unloaded = std::move(m_scenes[i]);
    m_scenes.erase(m_scenes.begin() + static_cast<std::ptrdiff_t>(i));
    m_sceneUnloaded.Invoke(*unloaded);
  }
  m_flushing = false;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  if (object.GetTransform().Parent() != nullptr) {
    Log::Warning("SceneManager - DontDestroyOnLoad only applies to root objects; \"" + object.Name() +
                 "\" has a parent");
    return;
  }
  if (object.GetScene().IsPersistent()) return;
  MoveToScene(object, *m_persistent);
}

void SceneManager::MoveToScene(GameObject& root, Scene& target) {
  Scene& source = root.GetScene();
  // Without this, each object would be released and appended again, changing the scene's order.
  if (&source == &target) return;
  // Parents move before their children, so the target list receives them in that order. Only
  // ownership changes; the links between transforms stay as they are.
  ForEachInSubtree(root, [&](GameObject& object) {
    if (auto owned = object.GetScene().Release(object)) target.Adopt(std::move(owned));
  });
}

GameObject* SceneManager::Find(std::string_view name) const {
  auto search = [&](const Scene& scene) -> GameObject* {
    for (const auto& object : scene.Objects()) {
      if (object->Name() == name && object->ActiveInHierarchy() && !object->IsDestroying())
        return object.get();
    }
    return nullptr;
  };
  for (const auto& scene : m_scenes) {
    if (scene->m_unloading) continue;
    if (GameObject* found = search(*scene)) return found;
  }
  return search(*m_persistent);
}

// ---- component lists ----

void SceneManager::Register(Component& component) {
  // Transforms join no list, so they get neither frame hooks nor application broadcasts and are
  // not in ComponentCount.
  if (component.As<Transform>() != nullptr) return;
  // The component remembers its slot, which lets Unregister clear it without a search.
  component.m_registryIndex = static_cast<int>(m_components.size());
  m_components.push_back(&component);
  for (std::size_t list = 0; list < Component::kFrameHookCount; ++list) {
    // Bit n of the mask stands for list n: a mask of 6 (binary 110) joins lists 1 and 2, which
    // RunUpdate and RunLateUpdate walk.
    if ((component.m_frameHooks & (1u << list)) == 0) continue;
    component.m_tickIndex[list] = static_cast<int>(m_ticking[list].size());
    m_ticking[list].push_back(&component);
  }
}

// Nulls the slots instead of erasing them, so a loop running over the lists and the indexes held
// by other components stay valid. An index of -1 means "not listed", which makes a second call do
// nothing.
void SceneManager::Unregister(Component& component) {
  if (component.m_startQueued) {
    std::replace(m_pendingStarts.begin(), m_pendingStarts.end(), &component,
                 static_cast<Component*>(nullptr));
    component.m_startQueued = false;
  }
  for (std::size_t list = 0; list < Component::kFrameHookCount; ++list) {
    int& index = component.m_tickIndex[list];
    if (index < 0) continue;
    m_ticking[list][static_cast<std::size_t>(index)] = nullptr;
    index = -1;
    ++m_tickingHoles[list];
  }
  if (component.m_registryIndex < 0) return;
  m_components[static_cast<std::size_t>(component.m_registryIndex)] = nullptr;
  component.m_registryIndex = -1;
  ++m_componentHoles;
}

std::size_t SceneManager::TickingCount(Component::FrameHook hook) const {
  for (std::size_t list = 0; list < Component::kFrameHookCount; ++list) {
    // Holes still take up slots: 10 entries with 3 holes count as 7. A value that is not exactly
    // one hook bit matches no list and gives 0.
    if (static_cast<unsigned>(hook) == (1u << list)) return m_ticking[list].size() - m_tickingHoles[list];
  }
  return 0;
}

void SceneManager::QueueStart(Component& component) {
  // Keeps a component in the queue at most once, and out of it after its Start.
  if (component.m_startQueued || component.m_started) return;
  component.m_startQueued = true;
  m_pendingStarts.push_back(&component);
}

void SceneManager::RunPendingStarts() {
  // Starts may create components whose Start then runs in this same pass.
  for (std::size_t i = 0; i < m_pendingStarts.size(); ++i) {
    Component* component = m_pendingStarts[i];
    if (component == nullptr) continue;
    // Cleared whether or not Start runs: a component that is off right now leaves the queue, and
    // QueueStart can accept it again later.
    component->m_startQueued = false;
    if (component->m_live && !component->m_started && !component->m_destroying) component->DoStart();
  }
  m_pendingStarts.clear();
}

template <typename Hook>
void SceneManager::RunFrameHook(std::size_t list, Hook&& hook) {
  // Components created from here on join at the end: they start next frame.
  const std::vector<Component*>& ticking = m_ticking[list];
  // The count is fixed up front, while entries are read through the vector because a hook may make
  // it grow and reallocate. It cannot shrink here, as Unregister only leaves nulls.
  const std::size_t count = ticking.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = ticking[i];
    if (component != nullptr && component->CanRunFrameHooks()) hook(*component);
  }
}

void SceneManager::RunFixedUpdate() {
  // Both this phase and RunUpdate drain the queue first, so a waiting Start comes before whichever
  // of the two runs next.
  RunPendingStarts();
  RunFrameHook(0, [](Component& component) { component.FixedUpdate(); });
}

void SceneManager::RunUpdate() {
  RunPendingStarts();
  RunFrameHook(1, [](Component& component) { component.Update(); });
}

void SceneManager::RunLateUpdate() {
  // Starts are not run here: one queued during Update waits for the next RunFixedUpdate or
  // RunUpdate.
  RunFrameHook(2, [](Component& component) { component.LateUpdate(); });
}

// Old objects and scenes go before new scenes are built, and compaction comes after the hooks of
// both steps because it moves list slots. m_inFrame stays true throughout, so LoadScene still
// throws when called from a hook or builder here.
void SceneManager::EndFrame() {
  FlushDestroyed();
  ProcessLoads();
  EnsureActiveScene();
  CompactComponents();
  m_inFrame = false;
}

// Must not run while a hook loop walks the lists, since entries shift. [A, null, B] becomes [A,
// B], and B's stored index drops from 2 to 1; creation order is kept.
void SceneManager::CompactComponents() {
  for (std::size_t list = 0; list < Component::kFrameHookCount; ++list) {
    if (m_tickingHoles[list] == 0) continue;
    std::vector<Component*>& ticking = m_ticking[list];
    std::erase(ticking, nullptr);
    for (std::size_t i = 0; i < ticking.size(); ++i) ticking[i]->m_tickIndex[list] = static_cast<int>(i);
    m_tickingHoles[list] = 0;
  }
  if (m_componentHoles == 0) return;
  std::erase(m_components, nullptr);
  for (std::size_t i = 0; i < m_components.size(); ++i)
    m_components[i]->m_registryIndex = static_cast<int>(i);
  m_componentHoles = 0;
}

void SceneManager::BroadcastApplicationPause(bool paused) {
  // The size is read on each step, so components registered during the broadcast are told as well.
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    Component* component = m_components[i];
    if (component != nullptr && component->m_live && !component->m_destroying) {
      component->OnApplicationPause(paused);
    }
  }
}

void SceneManager::BroadcastApplicationQuit() {
  for (std::size_t i = 0; i < m_components.size(); ++i) {
    Component* component = m_components[i];
    if (component != nullptr && component->m_live && !component->m_destroying) component->OnApplicationQuit();
  }
}

void SceneManager::UnloadAll() {
  const bool wasInFrame = m_inFrame;
  // Acting as if in a frame makes LoadScene throw and UnloadScene only mark when hooks call them,
  // so no nested load starts during the teardown.
  m_inFrame = true;
  for (const auto& scene : m_scenes) MarkUnloading(*scene);
  for (GameObject* root : m_persistent->RootObjects()) Destroy(*root);
  // Operations of the loads dropped here stay not done, and their Completed event is not raised.
  m_pendingLoads.clear();
  FlushDestroyed();
  m_inFrame = wasInFrame;
  EnsureActiveScene();
  CompactComponents();
}

}  // namespace engine
