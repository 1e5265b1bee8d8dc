#pragma once

#include <functional>
#include <memory>

namespace Orlumi::Services::DevTools {
class Sequence;
}

namespace Orlumi::Tools::Class {

// Repeats a failed action after growing waits of game time (so retries stand
// still while an ad has the game paused), until it succeeds or gives up after
// `maximumRepetition` failures.
class ExponentialBackOff {
 public:
  // The action receives the repetition number (1 for the first retry).
  using Action = std::function<void(int)>;

  ExponentialBackOff(Action actionToRepeat, float intitialTimeToWait, float multiplicator,
                     int maximumRepetition);
  ~ExponentialBackOff();
  ExponentialBackOff(const ExponentialBackOff&) = delete;
  ExponentialBackOff& operator=(const ExponentialBackOff&) = delete;

  void Failed();
  // Back to the first wait; the failure count is kept.
  void Succeded();
  // Cancels a waiting retry and forgets every failure.
  void Reset();

  bool HasFailed() const { return m_hasFailed; }
  bool HasSucceded() const { return m_hasSucceded; }
  bool IsPending() const { return !m_hasSucceded && !m_hasFailed; }
  float CurrentDelay() const { return m_currentDelay; }
  int NbRepeated() const { return m_nbRepeated; }

 private:
  void CancelRetry();

  Action m_actionToRepeat;
  float m_initialTimeToWait;
  float m_multiplicator;
  float m_currentDelay;
  bool m_hasSucceded = true;
  int m_nbRepeated = 0;
  int m_maximumRepetition;
  bool m_hasFailed = false;
  std::shared_ptr<Services::DevTools::Sequence> m_currentSequence;
  // Lets a queued retry notice that its back-off is gone.
  std::shared_ptr<ExponentialBackOff*> m_self;
};

}  // namespace Orlumi::Tools::Class
