#pragma once

#include <functional>

namespace Vantor {

// The deferred save: one second of real time after the latest request, so a
// burst of changes (a reward paying out coins, gems and an arrest) is written once.
class SaveScheduler {
 public:
  static constexpr float kDelaySeconds = 1.0f;

  explicit SaveScheduler(std::function<void()> save) : m_save(std::move(save)) {}

  // Restarts the countdown at one second.
  void Request() { m_timeBeforeSave = kDelaySeconds; }
  // Called every frame with the unscaled frame time.
  void Tick(float realDeltaSeconds);
  bool Pending() const { return m_timeBeforeSave > 0.0f; }
  float TimeBeforeSave() const { return m_timeBeforeSave; }

 private:
  std::function<void()> m_save;
  float m_timeBeforeSave = 0.0f;
};

}  // namespace Vantor
