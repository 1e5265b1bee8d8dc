#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Vantor::Utils {

// Ordered multicast. Handlers run in the order they subscribed. A handler may
// subscribe or unsubscribe (itself or others) while the event is being raised:
// handlers added during a dispatch first run on the next one, handlers removed
// during a dispatch do not run if they have not run yet.
//
// Subscribe() returns a Subscription; destroying it unsubscribes. An event that
// dies first simply leaves its subscriptions inert.
template <typename... Args>
class Event {
  struct Slot {
    std::size_t id;
    std::function<void(Args...)> handler;
    bool alive = true;
  };
  struct State {
    std::vector<Slot> slots;
    std::size_t nextId = 1;
    int dispatchDepth = 0;
    bool needsCompaction = false;

    void Remove(std::size_t id) {
      for (auto& slot : slots) {
        if (slot.id == id && slot.alive) {
          slot.alive = false;
          slot.handler = nullptr;
          needsCompaction = true;
          break;
        }
      }
      Compact();
    }
    void Compact() {
      if (dispatchDepth > 0 || !needsCompaction) return;
      std::erase_if(slots, [](const Slot& s) { return !s.alive; });
      needsCompaction = false;
    }
  };

 public:
  class Subscription {
   public:
    Subscription() = default;
    Subscription(std::weak_ptr<State> state, std::size_t id) : m_state(std::move(state)), m_id(id) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
      if (this != &other) {
        Reset();
        m_state = std::move(other.m_state);
        m_id = std::exchange(other.m_id, 0);
      }
      return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
      if (auto state = m_state.lock(); state && m_id != 0) state->Remove(m_id);
      m_state.reset();
      m_id = 0;
    }
    bool Active() const { return m_id != 0 && !m_state.expired(); }

   private:
    std::weak_ptr<State> m_state;
    std::size_t m_id = 0;
  };

  Event() : m_state(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> handler) {
    const std::size_t id = m_state->nextId++;
    m_state->slots.push_back(Slot{id, std::move(handler)});
    return Subscription(m_state, id);
  }

  // Raise the event. Only the handlers present when the dispatch began run.
  void Invoke(Args... args) {
    auto state = m_state;  // keeps the slots alive if the owner dies in a handler
    const std::size_t count = state->slots.size();
    ++state->dispatchDepth;
    for (std::size_t i = 0; i < count; ++i) {
      if (!state->slots[i].alive) continue;
      auto handler = state->slots[i].handler;  // copy: the vector may grow meanwhile
      handler(args...);
    }
    --state->dispatchDepth;
    state->Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

  std::size_t HandlerCount() const {
    std::size_t n = 0;
    for (const auto& s : m_state->slots) n += s.alive ? 1 : 0;
    return n;
  }
  void Clear() {
    for (auto& s : m_state->slots) {
      s.alive = false;
      s.handler = nullptr;
    }
    m_state->needsCompaction = true;
    m_state->Compact();
  }

 private:
  std::shared_ptr<State> m_state;
};

}  // namespace Vantor::Utils
