#include "desktop/EngineHostObject.h"

#include "engine/core/Object.h"

namespace Vantor::Desktop {

EngineHostObject::EngineHostObject(std::string name, engine::GameObject* object,
                                   HostObjectBehaviour* behaviour)
    : m_name(std::move(name)), m_object(object), m_behaviour(behaviour) {}

EngineHostObject::~EngineHostObject() {
  // The listener usually dies with this handle: it must hear nothing more.
  if (HostObjectBehaviour* behaviour = m_behaviour.Get()) behaviour->Detach();
  if (engine::GameObject* object = m_object.Get()) engine::Object::Destroy(*object);
}

}  // namespace Vantor::Desktop
