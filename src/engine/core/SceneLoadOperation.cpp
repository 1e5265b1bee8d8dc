/*
 * Marks a load done before telling its subscribers, then drops them.
 */
#include "engine/core/SceneLoadOperation.h"

#include "engine/core/Scene.h"

namespace engine {

void SceneLoadOperation::Finish(Scene& scene) {
  m_done = true;
  m_completed.Invoke(scene);
  m_completed.Clear();
}

}  // namespace engine
