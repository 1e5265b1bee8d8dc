#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "services/core/ARoutine.h"

namespace Orlumi::Tools {

// Runs timed routines on the main thread. A routine takes its first step when
// it is started and its next ones once per frame from the following frame on,
// like a coroutine that runs to its first wait at once.
class RoutineRunner {
 public:
  using Handle = std::uint64_t;

  explicit RoutineRunner(const platform::IServicesHost& host);
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // The routine's handle, still valid for IsRunning / Stop after it ended.
  Handle Start(std::unique_ptr<ARoutine> routine);
  void Stop(Handle handle);
  void StopAll();
  bool IsRunning(Handle handle) const;
  std::size_t RunningCount() const;

  // Advances every routine started before this frame by one step.
  void Tick();

 private:
  struct Entry {
    Handle handle;
    std::unique_ptr<ARoutine> routine;
    std::uint64_t startFrame;
    bool stopRequested = false;
  };

  // False when the routine has ended (normally or by throwing).
  bool Advance(ARoutine& routine);
  void Compact();

  const platform::IServicesHost& m_host;
  std::vector<Entry> m_entries;
  Handle m_nextHandle = 1;
  bool m_ticking = false;
  const ARoutine* m_stepping = nullptr;
};

}  // namespace Orlumi::Tools
