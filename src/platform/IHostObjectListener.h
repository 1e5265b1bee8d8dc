#pragma once

namespace platform {

// The behaviour of a scene object that the host created on the services'
// behalf. The host's component forwards its hooks here, on the main thread, at
// the points of the frame its docs state: physics steps, then the update
// (OnFrame), then after every update of the frame (OnAfterFrame).
class IHostObjectListener {
 public:
  virtual ~IHostObjectListener() = default;
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnAfterFrame() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // The object's component was disabled; no further frames arrive until it is enabled.
  virtual void OnDisabled() {}
  // The scene object is going away (scene unload, or the persistent area at quit).
  virtual void OnDestroyed() {}
};

}  // namespace platform
