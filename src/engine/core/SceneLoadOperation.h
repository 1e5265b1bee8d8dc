#pragma once

#include <string>
#include <utility>

#include "util/Event.h"

namespace engine {

class Scene;

// The progress of SceneManager::LoadSceneAsync. The load completes at the end
// of a later frame than the request; Completed() is raised then, with the new
// scene active.
class SceneLoadOperation {
 public:
  explicit SceneLoadOperation(std::string sceneName) : m_sceneName(std::move(sceneName)) {}

  const std::string& SceneName() const { return m_sceneName; }
  bool IsDone() const { return m_done; }
  float Progress() const { return m_done ? 1.0f : 0.0f; }
  // Subscribe before the load completes; raised once.
  Vantor::Utils::Event<Scene&>& Completed() { return m_completed; }

 private:
  friend class SceneManager;
  void Finish(Scene& scene);

  std::string m_sceneName;
  bool m_done = false;
  Vantor::Utils::Event<Scene&> m_completed;
};

}  // namespace engine
