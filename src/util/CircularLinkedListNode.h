#pragma once

#include <memory>
#include <utility>

namespace Vantor::Utils {

template <typename T>
class CircularLinkedList;

// One link of a CircularLinkedList. The list creates, links and owns nodes.
template <typename T>
class CircularLinkedListNode {
 public:
  explicit CircularLinkedListNode(T value) : m_value(std::move(value)) {}
  CircularLinkedListNode(const CircularLinkedListNode&) = delete;
  CircularLinkedListNode& operator=(const CircularLinkedListNode&) = delete;

  T& Value() { return m_value; }
  const T& Value() const { return m_value; }
  CircularLinkedListNode* Next() const { return m_next; }
  CircularLinkedListNode* Previous() const { return m_previous; }

 private:
  friend class CircularLinkedList<T>;

  T m_value;
  CircularLinkedListNode* m_next = nullptr;
  CircularLinkedListNode* m_previous = nullptr;
  // The node after this one, owned, except on the tail (whose next is the head).
  std::unique_ptr<CircularLinkedListNode> m_owned;
  const CircularLinkedList<T>* m_list = nullptr;
};

}  // namespace Vantor::Utils
