/*
 * Steps routines once per frame and drops them when they end, throw or are stopped. Start takes
 * the first step itself and keeps the routine only if it has more to do; Tick drives the later
 * steps. Ending a routine during a tick only empties its slot in m_entries, and Compact erases the
 * empty slots afterwards, so Tick's index stays valid.
 */
#include "services/core/RoutineRunner.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "services/core/Log.h"

namespace Orlumi::Tools {

RoutineRunner::RoutineRunner(const platform::IServicesHost& host) : m_host(host) {}

RoutineRunner::~RoutineRunner() {
  // Routines may start or stop others while they are destroyed.
  auto entries = std::move(m_entries);
  entries.clear();
}

RoutineRunner::Handle RoutineRunner::Start(std::unique_ptr<ARoutine> routine) {
  const Handle handle = m_nextHandle++;
  if (!routine) return handle;
  // A routine that ends in its first step is not stored, so IsRunning is false for its handle.
  if (!Advance(*routine)) return handle;
  m_entries.push_back(Entry{handle, std::move(routine), m_host.FrameCount()});
  return handle;
}

void RoutineRunner::Stop(Handle handle) {
  for (auto& entry : m_entries) {
    if (entry.handle != handle) continue;
    if (entry.routine.get() == m_stepping) {
      // A routine stopping itself: it is dropped once its step returns.
      entry.stopRequested = true;
      return;
    }
    // Destroy outside the vector's reach: a routine's destructor may touch the runner.
    auto retired = std::move(entry.routine);
    // The slot goes while retired still owns the routine; the destructor runs on return, when
    // entry is no longer used.
    Compact();
    return;
  }
}

void RoutineRunner::StopAll() {
  if (m_ticking) {
    for (auto& entry : m_entries) {
      if (entry.routine.get() == m_stepping) {
        entry.stopRequested = true;
        continue;
      }
      auto retired = std::move(entry.routine);
    }
    return;
  }
  auto entries = std::move(m_entries);
  m_entries.clear();
}

bool RoutineRunner::IsRunning(Handle handle) const {
  return std::any_of(m_entries.begin(), m_entries.end(),
                     [handle](const Entry& e) { return e.handle == handle && e.routine; });
}

std::size_t RoutineRunner::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.routine != nullptr; }));
}

void RoutineRunner::Tick() {
  const std::uint64_t frame = m_host.FrameCount();
  m_ticking = true;
  // Index loop: routines may start new ones (appended, not stepped this frame).
  for (std::size_t i = 0; i < m_entries.size(); ++i) {
    // A routine started in frame 10 is passed over by a Tick in frame 10 and steps again in frame
    // 11.
    if (!m_entries[i].routine || m_entries[i].startFrame >= frame) continue;
    ARoutine* routine = m_entries[i].routine.get();
    m_stepping = routine;
    // The step may call Start and reallocate m_entries. The routine itself stays where it is, but
    // its entry must be looked up again by index.
    const bool running = Advance(*routine);
    m_stepping = nullptr;
    if (running && !m_entries[i].stopRequested) continue;
    auto retired = std::move(m_entries[i].routine);
  }
  m_ticking = false;
  Compact();
}

// Step returns true when finished, the reverse of this result. A throw is logged and counts as an
// end, so the other routines still get their step.
bool RoutineRunner::Advance(ARoutine& routine) {
  try {
    return !routine.Step(m_host);
  } catch (const std::exception& e) {
    Log::Error(std::string("RoutineRunner - Routine failed: ") + e.what());
  } catch (...) {
    Log::Error("RoutineRunner - Routine failed with an unknown error");
  }
  return false;
}

void RoutineRunner::Compact() {
  if (m_ticking) return;
  std::erase_if(m_entries, [](const Entry& e) { return e.routine == nullptr; });
}

}  // namespace Orlumi::Tools
