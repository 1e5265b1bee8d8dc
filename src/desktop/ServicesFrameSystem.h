#pragma once

#include <span>

#include "engine/core/ISystem.h"

namespace Vantor::Desktop {

class EngineServicesHost;

// Runs the services library's objects (the main-thread executor first among
// them) at the points of our frame they expect: the physics-step queue in each
// fixed step, the frame queue and the timed routines right after the
// components' Update, the after-frame queue once the frame is drawn.
class ServicesFrameSystem : public engine::ISystem {
 public:
  explicit ServicesFrameSystem(EngineServicesHost& host) : m_host(host) {}

  void OnEvents(std::span<const engine::InputEvent> events) override;
  void OnFixedStep(float fixedDeltaTime) override;
  void OnUpdate() override;
  void OnAfterFrame() override;
  void OnApplicationQuit() override;

 private:
  EngineServicesHost& m_host;
};

}  // namespace Vantor::Desktop
