#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "services/core/PromiseError.h"
#include "services/core/PromiseStateException.h"
#include "services/core/UnhandledRejections.h"

namespace Orlumi::Tools {

enum class PromiseState { Pending, Resolved, Rejected };

template <typename T>
class Promise;

namespace PromiseDetail {

template <typename T>
struct IsPromise : std::false_type {};
template <typename U>
struct IsPromise<Promise<U>> : std::true_type {
  using Value = U;
};

template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T, typename F>
struct ResultOf {
  using type = std::invoke_result_t<F&, const T&>;
};
template <typename F>
struct ResultOf<void, F> {
  using type = std::invoke_result_t<F&>;
};

template <typename T, typename F>
decltype(auto) CallWith(F& f, const Stored<T>& value) {
  if constexpr (std::is_void_v<T>) {
    (void)value;
    return f();
  } else {
    return f(value);
  }
}

}  // namespace PromiseDetail

// A value that arrives later, or an error instead. Promise<T> is a handle:
// copies share one state, so a producer keeps one copy to settle and hands the
// others out. Promise<void> carries no value.
//
// Follow-ups run on the thread that settles the promise, or at once on the
// caller's thread when it has already settled; use PromiseExtensions to come
// back to the main thread. A follow-up that throws rejects the promise it
// returned with that exception.
template <typename T>
class Promise {
 public:
  using ValueType = T;
  using Stored = PromiseDetail::Stored<T>;

  Promise() : m_shared(std::make_shared<Shared>()) {}

  static Promise Resolved(Stored value) requires(!std::is_void_v<T>) {
    Promise promise;
    promise.Resolve(std::move(value));
    return promise;
  }
  static Promise Resolved() requires(std::is_void_v<T>) {
    Promise promise;
    promise.Resolve();
    return promise;
  }
  static Promise Rejected(PromiseError error) {
    Promise promise;
    promise.Reject(std::move(error));
    return promise;
  }

  // Settling a settled promise throws PromiseStateException.
  void Resolve(Stored value) requires(!std::is_void_v<T>) { Settle(std::move(value), std::nullopt); }
  void Resolve() requires(std::is_void_v<T>) { Settle(Stored{}, std::nullopt); }
  void Reject(PromiseError error) { Settle(std::nullopt, std::move(error)); }

  PromiseState GetState() const {
    std::lock_guard lock(m_shared->mutex);
    return m_shared->state;
  }
  bool IsPending() const { return GetState() == PromiseState::Pending; }

  // A follow-up for the value. Returning a plain value (or nothing) gives a
  // promise of it; returning a promise gives one that follows it. A rejection
  // passes through untouched and the follow-up is not called.
  template <typename F>
  auto Then(F onResolved) const {
    using R = typename PromiseDetail::ResultOf<T, F>::type;
    if constexpr (PromiseDetail::IsPromise<R>::value) {
      using U = typename PromiseDetail::IsPromise<R>::Value;
      Promise<U> result;
      Subscribe([result, f = std::move(onResolved)](const Stored* value, const PromiseError* error) mutable {
        if (error) return result.Reject(*error);
        try {
          R next = PromiseDetail::CallWith<T>(f, *value);
          next.ForwardTo(result);
        } catch (...) {
          result.Reject(PromiseError::FromCurrentException());
        }
      });
      return result;
    } else {
      using U = std::decay_t<R>;
      Promise<U> result;
      Subscribe([result, f = std::move(onResolved)](const Stored* value, const PromiseError* error) mutable {
        if (error) return result.Reject(*error);
        try {
          if constexpr (std::is_void_v<U>) {
            PromiseDetail::CallWith<T>(f, *value);
            result.Resolve();
          } else {
            result.Resolve(PromiseDetail::CallWith<T>(f, *value));
          }
        } catch (...) {
          result.Reject(PromiseError::FromCurrentException());
        }
      });
      return result;
    }
  }

  // A follow-up for the error. It may return a value of T (the chain is
  // resolved again), a promise of T (the chain follows it) or nothing (the
  // chain resolves with T's default value: the error counts as handled).
  template <typename F>
  Promise<T> Catch(F onRejected) const {
    using R = std::invoke_result_t<F&, const PromiseError&>;
    Promise<T> result;
    Subscribe([result, f = std::move(onRejected)](const Stored* value, const PromiseError* error) mutable {
      if (!error) return result.ResolveStored(*value);
      try {
        if constexpr (PromiseDetail::IsPromise<R>::value) {
          R next = f(*error);
          next.ForwardTo(result);
        } else if constexpr (std::is_void_v<R>) {
          f(*error);
          result.ResolveStored(Stored{});
        } else {
          result.ResolveStored(Stored(f(*error)));
        }
      } catch (...) {
        result.Reject(PromiseError::FromCurrentException());
      }
    });
    return result;
  }

  // Runs `action` on either outcome. The promise returned settles after it:
  // resolved when the source resolved, rejected with the source's error
  // otherwise (a Finally does not swallow errors).
  template <typename F>
  Promise<void> Finally(F action) const {
    Promise<void> result;
    Subscribe([result, f = std::move(action)](const Stored*, const PromiseError* error) mutable {
      try {
        f();
      } catch (...) {
        return result.Reject(PromiseError::FromCurrentException());
      }
      if (error) return result.Reject(*error);
      result.Resolve();
    });
    return result;
  }

  // Ends a chain. A rejection that reaches it is unhandled and is raised
  // through UnhandledRejections (logged as an error).
  void Done() const {
    Subscribe([](const Stored*, const PromiseError* error) {
      if (error) UnhandledRejections::Raise(*error);
    });
  }
  template <typename F>
  void Done(F onResolved) const {
    Then(std::move(onResolved)).Done();
  }
  // Ends a chain with both outcomes handled here.
  template <typename F, typename G>
  void Done(F onResolved, G onRejected) const {
    Subscribe([f = std::move(onResolved), g = std::move(onRejected)](const Stored* value,
                                                                     const PromiseError* error) mutable {
      try {
        if (error) {
          g(*error);
        } else {
          PromiseDetail::CallWith<T>(f, *value);
        }
      } catch (...) {
        UnhandledRejections::Raise(PromiseError::FromCurrentException());
      }
    });
  }

  // Resolves with every value, in the order given, once all resolve; rejects
  // with the first rejection. An empty list resolves at once.
  static auto All(std::vector<Promise<T>> promises) {
    if constexpr (std::is_void_v<T>) {
      return AllOf<Promise<void>>(std::move(promises));
    } else {
      return AllOf<Promise<std::vector<T>>>(std::move(promises));
    }
  }

 private:
  template <typename>
  friend class Promise;

  using Handler = std::function<void(const Stored*, const PromiseError*)>;

  struct Shared {
    std::mutex mutex;
    PromiseState state = PromiseState::Pending;
    std::optional<Stored> value;
    std::optional<PromiseError> error;
    std::vector<Handler> handlers;
  };

  void ResolveStored(const Stored& value) { Settle(value, std::nullopt); }

  void Settle(std::optional<Stored> value, std::optional<PromiseError> error) {
    std::vector<Handler> handlers;
    {
      std::lock_guard lock(m_shared->mutex);
      if (m_shared->state != PromiseState::Pending) {
        throw PromiseStateException(error ? "Promise - Rejecting a promise that has already settled"
                                          : "Promise - Resolving a promise that has already settled");
      }
      m_shared->state = error ? PromiseState::Rejected : PromiseState::Resolved;
      m_shared->value = std::move(value);
      m_shared->error = std::move(error);
      handlers.swap(m_shared->handlers);
    }
    // Outside the lock: follow-ups may chain onto this very promise.
    for (auto& handler : handlers) Run(handler);
  }

  void Subscribe(Handler handler) const {
    {
      std::lock_guard lock(m_shared->mutex);
      if (m_shared->state == PromiseState::Pending) {
        m_shared->handlers.push_back(std::move(handler));
        return;
      }
    }
    Run(handler);
  }

  // Once settled, value and error never change again, so reading them
  // without the lock is safe.
  void Run(Handler& handler) const {
    if (m_shared->error) return handler(nullptr, &*m_shared->error);
    handler(&*m_shared->value, nullptr);
  }

  void ForwardTo(Promise<T> target) const {
    Subscribe([target](const Stored* value, const PromiseError* error) mutable {
      if (error) return target.Reject(*error);
      target.ResolveStored(*value);
    });
  }

  template <typename Result>
  static Result AllOf(std::vector<Promise<T>> promises) {
    struct Gather {
      std::mutex mutex;
      std::size_t remaining;
      std::vector<std::optional<Stored>> values;
      bool settled = false;
    };
    Result result;
    if (promises.empty()) {
      if constexpr (std::is_void_v<T>) {
        result.Resolve();
      } else {
        result.Resolve({});
      }
      return result;
    }
    auto gather = std::make_shared<Gather>();
    gather->remaining = promises.size();
    gather->values.resize(promises.size());
    for (std::size_t i = 0; i < promises.size(); ++i) {
      promises[i].Subscribe([result, gather, i](const Stored* value, const PromiseError* error) mutable {
        std::unique_lock lock(gather->mutex);
        if (gather->settled) return;
        if (error) {
          gather->settled = true;
          lock.unlock();
          return result.Reject(*error);
        }
        gather->values[i] = *value;
        if (--gather->remaining > 0) return;
        gather->settled = true;
        lock.unlock();
        if constexpr (std::is_void_v<T>) {
          result.Resolve();
        } else {
          std::vector<T> values;
          values.reserve(gather->values.size());
          for (auto& v : gather->values) values.push_back(std::move(*v));
          result.Resolve(std::move(values));
        }
      });
    }
    return result;
  }

  std::shared_ptr<Shared> m_shared;
};

}  // namespace Orlumi::Tools
