#pragma once

#include <span>

#include "engine/core/InputEvent.h"

namespace engine {

// An engine area (physics, tweens, rendering, input, services executor...)
// plugged into the frame loop. Registered on the Application with an order
// value; within a phase lower orders run first. Every hook is optional.
class ISystem {
 public:
  virtual ~ISystem() = default;

  // The frame's input events, before any fixed step.
  virtual void OnEvents(std::span<const InputEvent> /*events*/) {}
  // Each fixed step, before the components' FixedUpdate (physics and
  // trigger callbacks live here).
  virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
  // After the components' Update (the executor's frame queue).
  virtual void OnUpdate() {}
  // After the routines.
  virtual void OnTweens() {}
  // After the components' LateUpdate.
  virtual void OnLateUpdate() {}
  virtual void OnRender() {}
  // After rendering and the end-of-frame routines (the after-frame queue).
  virtual void OnAfterFrame() {}
  // Last, after deferred destruction and scene loads.
  virtual void OnEndOfFrame() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
};

}  // namespace engine
