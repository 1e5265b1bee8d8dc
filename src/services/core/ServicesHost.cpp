/*
 * Holds the current host and the id of the thread that last called Set in two function-local
 * atomics, which other threads can read without a lock.
 */
#include "services/core/ServicesHost.h"

#include <atomic>
#include <thread>

namespace Orlumi::Tools {
namespace {

std::atomic<platform::IServicesHost*>& CurrentHost() {
  static std::atomic<platform::IServicesHost*> host{nullptr};
  return host;
}

std::atomic<std::thread::id>& MainThreadId() {
  static std::atomic<std::thread::id> id{};
  return id;
}

}  // namespace

void ServicesHost::Set(platform::IServicesHost* host) {
  // Stored before the host, so a thread that sees the new pointer also sees its thread id.
  MainThreadId() = std::this_thread::get_id();
  CurrentHost() = host;
}

platform::IServicesHost* ServicesHost::Get() { return CurrentHost(); }

bool ServicesHost::IsMainThread() { return MainThreadId() == std::this_thread::get_id(); }

}  // namespace Orlumi::Tools
