#pragma once

#include <type_traits>
#include <utility>

#include "services/core/MainThreadExecutor.h"
#include "services/core/Promise.h"

namespace Orlumi::Tools::Extensions {

// Hops from whatever thread settled a promise back to the main thread before
// game state is touched. "Queued" means the frame queue of the main-thread
// executor: the work runs at the next update, never at once.
class PromiseExtensions {
 public:
  // With an action taking the value (nothing for Promise<void>): the action
  // runs queued and the result resolves with the same value. A follow-up that
  // returns a promise makes the result follow that promise instead. A rejected
  // source rejects the result at once with its error; the follow-up is not
  // called.
  template <typename T, typename F>
  static auto ThenInMainThread(const Promise<T>& source, F followUp) {
    using R = typename PromiseDetail::ResultOf<T, F>::type;
    if constexpr (PromiseDetail::IsPromise<R>::value) {
      return ThenPromiseInMainThread<T, typename PromiseDetail::IsPromise<R>::Value>(source,
                                                                                     std::move(followUp));
    } else {
      return ThenActionInMainThread<T>(source, std::move(followUp));
    }
  }

  // A resolved source resolves the result at once. A rejected one runs the
  // action with the error in the after-frame step, then rejects the result.
  template <typename T, typename F>
  static Promise<T> CatchInMainThread(const Promise<T>& source, F action) {
    Promise<T> result;
    source.Done([result](const auto&... value) mutable { result.Resolve(value...); },
                [result, action = std::move(action)](const PromiseError& error) mutable {
                  MainThreadExecutor::ExecuteAfterFrame([result, action, error]() mutable {
                    try {
                      action(error);
                    } catch (...) {
                      return result.Reject(PromiseError::FromCurrentException());
                    }
                    result.Reject(error);
                  });
                });
    return result;
  }

  // Queues the action once the source settles either way; the returned
  // promise settles as the source did, once the action has been queued.
  template <typename T, typename F>
  static Promise<void> FinallyInMainThread(const Promise<T>& source, F action) {
    return source.Finally(
        [action = std::move(action)]() mutable { MainThreadExecutor::ExecuteOnFrame(action); });
  }

 private:
  template <typename T, typename F>
  static Promise<T> ThenActionInMainThread(const Promise<T>& source, F action) {
    Promise<T> result;
    source.Done(
        [result, action = std::move(action)](const auto&... value) mutable {
          MainThreadExecutor::ExecuteOnFrame([result, action, value...]() mutable {
            try {
              action(value...);
            } catch (...) {
              return result.Reject(PromiseError::FromCurrentException());
            }
            result.Resolve(value...);
          });
        },
        [result](const PromiseError& error) mutable { result.Reject(error); });
    return result;
  }

  template <typename T, typename U, typename F>
  static Promise<U> ThenPromiseInMainThread(const Promise<T>& source, F followUp) {
    Promise<U> result;
    source.Done(
        [result, followUp = std::move(followUp)](const auto&... value) mutable {
          MainThreadExecutor::ExecuteOnFrame([result, followUp, value...]() mutable {
            try {
              followUp(value...).Done([result](const auto&... next) mutable { result.Resolve(next...); },
                                      [result](const PromiseError& error) mutable { result.Reject(error); });
            } catch (...) {
              result.Reject(PromiseError::FromCurrentException());
            }
          });
        },
        [result](const PromiseError& error) mutable { result.Reject(error); });
    return result;
  }
};

}  // namespace Orlumi::Tools::Extensions
