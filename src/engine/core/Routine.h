#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class RoutineTask;

// A timed routine: a C++20 coroutine run by the engine across frames.
//
//   engine::Routine Blink() {
//     while (true) {
//       co_await engine::WaitForSeconds(0.5);
//       ...
//     }
//   }
//   StartRoutine(Blink());
//
// A Routine owns its coroutine frame until it is started; `co_await
// OtherRoutine()` runs another routine inside this one and resumes when it ends.
class Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<promise_type> continuation;
    std::exception_ptr exception;

    Routine get_return_object() noexcept {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        if (auto parent = self.promise().continuation) return parent;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : m_handle(handle) {}
  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(m_handle); }
  bool Done() const { return !m_handle || m_handle.done(); }
  Handle GetHandle() const { return m_handle; }

  // Awaiting a routine runs it nested, on the awaiting routine's task.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
      child.promise().task = parent.promise().task;
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
    }
  };
  // The Routine must outlive the co_await, which a temporary in the awaiting
  // coroutine's frame does.
  NestedAwaiter operator co_await() & noexcept { return NestedAwaiter{m_handle}; }
  NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{m_handle}; }

 private:
  void Reset() {
    if (m_handle) m_handle.destroy();
    m_handle = {};
  }

  Handle m_handle;
};

}  // namespace engine
