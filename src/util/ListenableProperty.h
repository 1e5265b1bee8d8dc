#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "util/Event.h"

namespace Vantor::Utils {

// A value that tells its listeners when it changes. Setting an equal value is
// not a change and calls nobody. Listeners may add or remove listeners while
// being called; see Event for the exact rules.
template <std::equality_comparable T>
class ListenableProperty {
 public:
  using Callback = std::function<void(const T&)>;
  // Identifies a listener for RemoveListener; 0 is never handed out.
  using ListenerId = std::size_t;

  explicit ListenableProperty(T value = T{}, Callback callback = nullptr) : m_value(std::move(value)) {
    if (callback) AddListener(std::move(callback));
  }
  ListenableProperty(const ListenableProperty&) = delete;
  ListenableProperty& operator=(const ListenableProperty&) = delete;

  const T& Value() const { return m_value; }
  operator const T&() const { return m_value; }

  void SetValue(T value) {
    if (value == m_value) return;
    m_value = std::move(value);
    // Listeners get a copy: one of them may set the property again meanwhile.
    const T current = m_value;
    m_onChanged.Invoke(current);
  }
  ListenableProperty& operator=(T value) {
    SetValue(std::move(value));
    return *this;
  }

  ListenerId AddListener(Callback callback) {
    if (!callback) return 0;
    const ListenerId id = m_nextId++;
    m_listeners.push_back({id, m_onChanged.Subscribe(std::move(callback))});
    return id;
  }
  // The constructor's callback is the first listener, id 1.
  bool RemoveListener(ListenerId id) {
    return std::erase_if(m_listeners, [id](const Listener& l) { return l.id == id; }) > 0;
  }
  void RemoveAllListeners() { m_listeners.clear(); }
  std::size_t ListenerCount() const { return m_listeners.size(); }

 private:
  struct Listener {
    ListenerId id;
    typename Event<const T&>::Subscription subscription;
  };

  T m_value;
  Event<const T&> m_onChanged;
  std::vector<Listener> m_listeners;
  ListenerId m_nextId = 1;
};

}  // namespace Vantor::Utils
