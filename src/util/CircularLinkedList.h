#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "util/CircularLinkedListNode.h"

namespace Vantor::Utils {

// Items to fill a list from. Another list is not one: that is a copy, which
// keeps the list's comparer.
template <typename R, typename T>
concept CircularLinkedListSource =
    std::ranges::input_range<R> && std::convertible_to<std::ranges::range_reference_t<R>, T> &&
    !std::same_as<std::remove_cvref_t<R>, CircularLinkedList<T>>;

// A doubly linked ring: the tail links forward to the head and the head back to
// the tail, so walking never falls off an end. The face-assembly minigame keeps
// its cycles of face parts in these.
//
// The list owns its nodes: each node owns the one after it, up to the tail, so
// nodes never leak and removal is O(1). Node pointers handed out stay valid until
// that node is removed or the list is cleared or destroyed.
template <typename T>
class CircularLinkedList {
 public:
  using Node = CircularLinkedListNode<T>;
  using Comparer = std::function<bool(const T&, const T&)>;

  class Iterator;
  class ReverseRange;

  CircularLinkedList() : m_comparer(std::equal_to<T>{}) {}
  explicit CircularLinkedList(Comparer comparer) : m_comparer(std::move(comparer)) {
    if (!m_comparer) throw std::invalid_argument("comparer");
  }
  template <CircularLinkedListSource<T> R>
  explicit CircularLinkedList(R&& collection) : CircularLinkedList() {
    for (auto&& item : collection) AddLast(item);
  }
  template <std::ranges::input_range R>
  requires std::convertible_to<std::ranges::range_reference_t<R>, T> CircularLinkedList(R&& collection,
                                                                                        Comparer comparer)
      : CircularLinkedList(std::move(comparer)) {
    for (auto&& item : collection) AddLast(item);
  }
  CircularLinkedList(std::initializer_list<T> items) : CircularLinkedList() {
    for (const auto& item : items) AddLast(item);
  }

  CircularLinkedList(const CircularLinkedList& other) : m_comparer(other.m_comparer) {
    for (const auto& item : other) AddLast(item);
  }
  CircularLinkedList& operator=(const CircularLinkedList& other) {
    if (this == &other) return *this;
    CircularLinkedList copy(other);
    *this = std::move(copy);
    return *this;
  }
  CircularLinkedList(CircularLinkedList&& other) noexcept { TakeFrom(other); }
  CircularLinkedList& operator=(CircularLinkedList&& other) noexcept {
    if (this == &other) return *this;
    Clear();
    TakeFrom(other);
    return *this;
  }
  ~CircularLinkedList() { Clear(); }

  Node* First() const { return m_head.get(); }
  Node* Last() const { return m_tail; }
  int Count() const { return m_count; }
  bool IsReadOnly() const { return false; }

  // The node `index` steps after the head. Never wraps.
  Node* operator[](int index) const {
    if (index < 0 || index >= m_count) throw std::out_of_range("index");
    Node* node = m_head.get();
    for (int i = 0; i < index; ++i) node = node->m_next;
    return node;
  }

  Node* AddLast(const T& item) {
    if (m_count == 0) return AddToEmpty(item);
    return LinkAfter(m_tail, item);
  }
  void Add(const T& item) { AddLast(item); }

  Node* AddFirst(const T& item) {
    if (m_count == 0) return AddToEmpty(item);
    auto node = std::make_unique<Node>(item);
    Node* raw = node.get();
    LinkBetween(raw, m_tail, m_head.get());
    node->m_owned = std::move(m_head);
    m_head = std::move(node);
    ++m_count;
    return raw;
  }

  Node* AddAfter(Node* node, const T& item) {
    CheckMember(node);
    return LinkAfter(node, item);
  }
  Node* AddBefore(Node* node, const T& item) {
    CheckMember(node);
    if (node == m_head.get()) return AddFirst(item);
    return LinkAfter(node->m_previous, item);
  }
  Node* AddAfter(const T& existingItem, const T& newItem) {
    return LinkAfter(FindExisting(existingItem), newItem);
  }
  Node* AddBefore(const T& existingItem, const T& newItem) {
    Node* node = FindExisting(existingItem);
    if (node == m_head.get()) return AddFirst(newItem);
    return LinkAfter(node->m_previous, newItem);
  }

  Node* Find(const T& item) const {
    Node* node = m_head.get();
    for (int i = 0; i < m_count; ++i, node = node->m_next) {
      if (m_comparer(node->m_value, item)) return node;
    }
    return nullptr;
  }
  bool Contains(const T& item) const { return Find(item) != nullptr; }

  bool Remove(const T& item) {
    Node* node = Find(item);
    if (node == nullptr) return false;
    return RemoveNode(node);
  }
  void RemoveAll(const T& item) {
    while (Remove(item)) {
    }
  }

  // Destroys the node. A node of another list, or one already removed, would
  // corrupt both rings, so it is refused.
  bool RemoveNode(Node* node) {
    if (node == nullptr) throw std::invalid_argument("node");
    if (node->m_list != this) throw std::logic_error("Node doesn't belongs to this list");
    std::unique_ptr<Node>& slot = OwnerSlot(node);
    std::unique_ptr<Node> doomed = std::move(slot);
    slot = std::move(doomed->m_owned);
    --m_count;
    if (m_count == 0) {
      m_tail = nullptr;
      return true;
    }
    Node* previous = node->m_previous;
    Node* next = node->m_next;
    previous->m_next = next;
    next->m_previous = previous;
    if (node == m_tail) m_tail = previous;
    return true;
  }
  bool RemoveHead() { return RemoveNode(m_head.get()); }
  bool RemoveTail() { return RemoveNode(m_tail); }

  void Clear() {
    // Unlink one node at a time: letting the ownership chain unwind recursively
    // would overflow the stack on a long list.
    while (m_head) {
      std::unique_ptr<Node> next = std::move(m_head->m_owned);
      m_head->m_list = nullptr;
      m_head = std::move(next);
    }
    m_tail = nullptr;
    m_count = 0;
  }

  void CopyTo(std::span<T> array, int arrayIndex) const {
    if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.size()) {
      throw std::out_of_range("arrayIndex");
    }
    if (array.size() - static_cast<std::size_t>(arrayIndex) < static_cast<std::size_t>(m_count)) {
      throw std::invalid_argument("array");
    }
    std::size_t i = static_cast<std::size_t>(arrayIndex);
    for (const auto& value : *this) array[i++] = value;
  }

  Iterator begin() const { return Iterator(m_head.get(), m_count, false); }
  Iterator end() const { return Iterator(nullptr, 0, false); }
  ReverseRange GetReverseEnumerator() const { return ReverseRange(m_tail, m_count); }

  // Walks the ring a fixed number of steps, so it ends even though the links never do.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    Iterator() = default;
    Iterator(Node* node, int remaining, bool backward)
        : m_node(remaining > 0 ? node : nullptr), m_remaining(remaining), m_backward(backward) {}
    T& operator*() const { return m_node->m_value; }
    T* operator->() const { return &m_node->m_value; }
    Iterator& operator++() {
      if (--m_remaining <= 0) {
        m_node = nullptr;
        m_remaining = 0;
        return *this;
      }
      m_node = m_backward ? m_node->m_previous : m_node->m_next;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) {
      return a.m_node == b.m_node && a.m_remaining == b.m_remaining;
    }

   private:
    Node* m_node = nullptr;
    int m_remaining = 0;
    bool m_backward = false;
  };

  class ReverseRange {
   public:
    ReverseRange(Node* tail, int count) : m_tail(tail), m_count(count) {}
    Iterator begin() const { return Iterator(m_tail, m_count, true); }
    Iterator end() const { return Iterator(nullptr, 0, true); }

   private:
    Node* m_tail;
    int m_count;
  };

 private:
  Node* AddToEmpty(const T& item) {
    m_head = std::make_unique<Node>(item);
    Node* raw = m_head.get();
    raw->m_list = this;
    raw->m_next = raw;
    raw->m_previous = raw;
    m_tail = raw;
    m_count = 1;
    return raw;
  }

  // Inserts after `previous`, which belongs to this list.
  Node* LinkAfter(Node* previous, const T& item) {
    auto node = std::make_unique<Node>(item);
    Node* raw = node.get();
    LinkBetween(raw, previous, previous->m_next);
    if (previous == m_tail) {
      m_tail = raw;
    } else {
      node->m_owned = std::move(previous->m_owned);
    }
    previous->m_owned = std::move(node);
    ++m_count;
    return raw;
  }

  void LinkBetween(Node* node, Node* previous, Node* next) {
    node->m_list = this;
    node->m_previous = previous;
    node->m_next = next;
    previous->m_next = node;
    next->m_previous = node;
  }

  // Membership is decided by the value: the node must be the first one holding it.
  void CheckMember(Node* node) const {
    if (node == nullptr) throw std::invalid_argument("node");
    if (node->m_list != this || Find(node->m_value) != node) {
      throw std::logic_error("Node doesn't belongs to this list");
    }
  }

  Node* FindExisting(const T& existingItem) const {
    Node* node = Find(existingItem);
    if (node == nullptr) throw std::invalid_argument("existingItem doesn't exist in the list");
    return node;
  }

  std::unique_ptr<Node>& OwnerSlot(Node* node) {
    return node == m_head.get() ? m_head : node->m_previous->m_owned;
  }

  void TakeFrom(CircularLinkedList& other) noexcept {
    m_comparer = std::move(other.m_comparer);
    other.m_comparer = std::equal_to<T>{};
    m_head = std::move(other.m_head);
    m_tail = std::exchange(other.m_tail, nullptr);
    m_count = std::exchange(other.m_count, 0);
    for (Node* node = m_head.get(); node != nullptr; node = node->m_owned.get()) node->m_list = this;
  }

  std::unique_ptr<Node> m_head;
  Node* m_tail = nullptr;
  int m_count = 0;
  Comparer m_comparer;
};

}  // namespace Vantor::Utils
