#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
std::uint64_t g_nextObjectId = 1;
}

Object::Object() : m_id(g_nextObjectId++) {}

Object::~Object() {
  // Normally released by the engine before this; here the derived parts are
  // gone already, so handles are cut before anyone hears about it.
  if (m_lifeline) {
    m_lifeline->target = nullptr;
    m_lifeline.reset();
  }
  if (m_destroyed) {
    auto destroyed = std::move(m_destroyed);
    destroyed->Invoke();
  }
}

Vantor::Utils::Event<>& Object::Destroyed() {
  if (!m_destroyed) m_destroyed = std::make_unique<Vantor::Utils::Event<>>();
  return *m_destroyed;
}

const std::shared_ptr<Object::Lifeline>& Object::GetLifeline() {
  if (!m_lifeline) m_lifeline = std::make_shared<Lifeline>(Lifeline{this});
  return m_lifeline;
}

void Object::ReleaseLifeline() {
  if (m_destroyed) {
    // Moved out first: a handler may touch this object's handles.
    auto destroyed = std::move(m_destroyed);
    destroyed->Invoke();
  }
  if (m_lifeline) {
    m_lifeline->target = nullptr;
    m_lifeline.reset();
  }
}

void Object::Destroy(GameObject& object) { object.GetScene().Manager().Destroy(object); }
void Object::Destroy(Component& component) {
  component.GetGameObject().GetScene().Manager().Destroy(component);
}
void Object::DestroyImmediate(GameObject& object) { object.GetScene().Manager().DestroyImmediate(object); }
void Object::DestroyImmediate(Component& component) {
  component.GetGameObject().GetScene().Manager().DestroyImmediate(component);
}
void Object::DontDestroyOnLoad(GameObject& object) { object.GetScene().Manager().DontDestroyOnLoad(object); }

}  // namespace engine
