#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace Vantor::UI {

// Keeps an object facing its target (a badge in the 3D station that always
// faces the player); the main camera unless told otherwise.
class LookAt : public engine::Component {
 public:
  void SetTarget(engine::Transform* target) { m_target = target; }
  engine::Transform* Target() const { return m_target.Get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Handle<engine::Transform> m_target;
};

}  // namespace Vantor::UI
