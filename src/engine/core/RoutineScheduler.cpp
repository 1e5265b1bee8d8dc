/*
 * Keeps the started routines in one list and resumes those whose wait is over, in start order,
 * once in Step and once in StepEndOfFrame. A resumed routine may start or stop others, so finished
 * tasks stay in the list until a pass has ended and Compact removes them. m_stepping counts the
 * resumes and passes under way and holds Compact back.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RoutineTask.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::RoutineScheduler() { m_tasks.reserve(64); }

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  // An empty or already finished routine gives an empty handle and never enters the list.
  if (!routine.Valid() || routine.Done()) return {};
  auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
  m_tasks.push_back(task);
  RoutineHandle handle(task);
  // A counter, not a flag: a routine resumed by Step may call Start, and the outer pass must still
  // count as running afterwards.
  ++m_stepping;
  task->Resume();
  --m_stepping;
  m_needsCompaction = m_needsCompaction || task->Finished();
  return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
  if (auto task = routine.Task().lock()) {
    task->Stop();
    m_needsCompaction = true;
  }
}

void RoutineScheduler::StopAll(const Component& owner) {
  // The size is read again each time, since stopping a routine runs destructors that may start
  // another.
  for (std::size_t i = 0; i < m_tasks.size(); ++i) {
    if (m_tasks[i]->Owner() == &owner) m_tasks[i]->Stop();
  }
  m_needsCompaction = true;
}

void RoutineScheduler::Clear() {
  // Stopping may run destructors of routine locals, which may start or stop
  // others: loop until empty.
  while (!m_tasks.empty()) {
    // Moved out first so that those destructors change m_tasks and not the list being walked.
    auto tasks = std::move(m_tasks);
    m_tasks.clear();
    for (auto& task : tasks) task->Stop();
  }
}

void RoutineScheduler::Step() {
  const std::uint64_t frame = Time::FrameCount();
  const double gameTime = Time::GameTime();
  const double realTime = Time::RealtimeSinceStartup();
  ++m_stepping;
  // Routines started during the pass first run their first wait next frame.
  const std::size_t count = m_tasks.size();
  // Walks by index because a resumed routine may start another, and the push can reallocate the
  // vector.
  for (std::size_t i = 0; i < count; ++i) {
    RoutineTask* task = m_tasks[i].get();
    if (IsReady(*task, frame, gameTime, realTime)) task->Resume();
  }
  --m_stepping;
  m_needsCompaction = true;
  Compact();
}

bool RoutineScheduler::IsReady(RoutineTask& task, std::uint64_t frame, double gameTime, double realTime) {
  try {
    return task.ReadyInUpdate(frame, gameTime, realTime);
  } catch (const std::exception& ex) {
    // A WaitUntil condition that throws fails its routine, as a throw in its body does.
    Log::Error(std::string("RoutineScheduler - a routine's wait condition failed: ") + ex.what());
  } catch (...) {
    Log::Error("RoutineScheduler - a routine's wait condition failed with an unknown error");
  }
  task.Stop();
  return false;
}

void RoutineScheduler::StepEndOfFrame() {
  // Raised before the pass so each waiter resumes once per frame. One that waited at ticket 5 is
  // ready at 6; if it waits again during the pass it records 6 and is held until 7.
  const std::uint64_t ticket = ++RoutineTask::s_endOfFrameTicket;
  ++m_stepping;
  const std::size_t count = m_tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineTask* task = m_tasks[i].get();
    if (task->ReadyAtEndOfFrame(ticket)) task->Resume();
  }
  --m_stepping;
  Compact();
}

// Finished tasks can linger until the next Compact, so the list size would count too many.
std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(m_tasks.begin(), m_tasks.end(), [](const auto& task) { return !task->Finished(); }));
}

void RoutineScheduler::Compact() {
  if (m_stepping > 0 || !m_needsCompaction) return;
  std::erase_if(m_tasks, [](const auto& task) { return task->Finished(); });
  m_needsCompaction = false;
}

}  // namespace engine
