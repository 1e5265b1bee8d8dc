#pragma once

#include <string>

#include "desktop/HostObjectBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "platform/IHostObject.h"

namespace Vantor::Desktop {

// The services' handle on a scene object the host made for them. Letting go
// of it cuts the object off from its listener at once and destroys the object
// at the end of the frame; if the engine destroyed the object first (a scene
// change, the end of the run) the handle just lets go.
class EngineHostObject : public platform::IHostObject {
 public:
  EngineHostObject(std::string name, engine::GameObject* object, HostObjectBehaviour* behaviour);
  ~EngineHostObject() override;
  EngineHostObject(const EngineHostObject&) = delete;
  EngineHostObject& operator=(const EngineHostObject&) = delete;

  const std::string& Name() const override { return m_name; }
  bool IsPersistent() const override { return m_object.IsAlive(); }

  engine::GameObject* Object() const { return m_object.Get(); }

 private:
  std::string m_name;
  engine::Handle<engine::GameObject> m_object;
  engine::Handle<HostObjectBehaviour> m_behaviour;
};

}  // namespace Vantor::Desktop
