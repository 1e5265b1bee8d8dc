/*
 * Runs an action again after a delay that is multiplied at each failure. The caller reports the
 * outcomes: Failed() queues a retry on a Sequence, Succeded() restores the first delay, and
 * Reset() also drops the queued retry and the count. At most one sequence is held, since Failed()
 * cancels the earlier one before it queues another.
 */
#include "services/ads/ExponentialBackOff.h"

#include <utility>

#include "services/core/Sequence.h"

namespace Orlumi::Tools::Class {

ExponentialBackOff::ExponentialBackOff(Action actionToRepeat, float intitialTimeToWait, float multiplicator,
                                       int maximumRepetition)
    : m_actionToRepeat(std::move(actionToRepeat)),
      m_initialTimeToWait(intitialTimeToWait),
      m_multiplicator(multiplicator),
      m_currentDelay(intitialTimeToWait),
      m_maximumRepetition(maximumRepetition),
      m_self(std::make_shared<ExponentialBackOff*>(this)) {
  Reset();
}

ExponentialBackOff::~ExponentialBackOff() {
  CancelRetry();
  *m_self = nullptr;
}

void ExponentialBackOff::Failed() {
  m_hasSucceded = false;
  m_nbRepeated += 1;
  // The failure that reaches the maximum gets no retry. With a maximum of 3, a first wait of 2 and
  // a multiplicator of 2, failures 1 and 2 wait 2 and 4, and failure 3 gives up.
  if (m_nbRepeated >= m_maximumRepetition) {
    m_hasFailed = true;
    return;
  }
  CancelRetry();
  m_currentSequence = Services::DevTools::Sequence::Create();
  std::weak_ptr<ExponentialBackOff*> self = m_self;
  m_currentSequence->AddDelay(m_currentDelay).AddAction([self] {
    auto alive = self.lock();
    if (!alive || !*alive) return;
    ExponentialBackOff& backOff = **alive;
    // Read now, not when scheduled: failures counted meanwhile are included.
    if (backOff.m_actionToRepeat) backOff.m_actionToRepeat(backOff.m_nbRepeated);
  });
  m_currentSequence->Run();
  // Multiplied after scheduling, so the first retry waits the initial time unchanged.
  m_currentDelay *= m_multiplicator;
}

void ExponentialBackOff::Succeded() {
  m_hasSucceded = true;
  m_hasFailed = false;
  m_currentDelay = m_initialTimeToWait;
}

void ExponentialBackOff::Reset() {
  CancelRetry();
  m_hasFailed = false;
  m_hasSucceded = true;
  m_currentDelay = m_initialTimeToWait;
  m_nbRepeated = 0;
}

void ExponentialBackOff::CancelRetry() {
  if (!m_currentSequence) return;
  m_currentSequence->StopNow();
  m_currentSequence.reset();
}

}  // namespace Orlumi::Tools::Class
