#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/IServicesHost.h"

namespace fakes {

// A game loop for services tests: the test moves the clocks and steps frames.
// Each Frame() runs the persistent objects' hooks in the engine's order
// (physics step, update, after-frame) after advancing the clocks.
class FakeServicesHost : public platform::IServicesHost {
 public:
  struct Object {
    std::string name;
    bool visible = false;
    platform::IHostObjectListener* listener = nullptr;
    bool alive = true;
  };

  double GameTime() const override { return m_gameTime; }
  double RealTime() const override { return m_realTime; }
  std::uint64_t FrameCount() const override { return m_frameCount; }
  float TimeScale() const override { return m_timeScale; }
  void SetTimeScale(float scale) override { m_timeScale = scale; }
  bool IsApplicationRunning() const override { return m_running; }
  std::unique_ptr<platform::IHostObject> CreatePersistentObject(
      const std::string& name, bool visible, platform::IHostObjectListener* listener) override;
  std::string ApplicationVersion() const override { return version; }

  // One frame of dt real seconds (game time moves by dt * time scale).
  void Frame(double dt = 1.0 / 60.0);
  void Frames(int count, double dt = 1.0 / 60.0);
  // Steps frames until `seconds` of real time have passed.
  void RunFor(double seconds, double dt = 1.0 / 60.0);
  void SetRunning(bool running) { m_running = running; }
  void Quit();

  // Objects created so far, including destroyed ones (alive = false).
  const std::vector<std::shared_ptr<Object>>& Objects() const { return m_objects; }
  std::size_t AliveObjectCount() const;
  // Plays the engine disabling / destroying the object's component.
  void DisableObject(const std::string& name);

  std::string version = "1.0.0";

 private:
  template <typename F>
  void ForEachListener(F f);

  double m_gameTime = 0.0;
  double m_realTime = 0.0;
  std::uint64_t m_frameCount = 0;
  float m_timeScale = 1.0f;
  bool m_running = true;
  std::vector<std::shared_ptr<Object>> m_objects;
};

}  // namespace fakes
