#pragma once

#include <cstddef>
#include <vector>

#include "ui/UIViewType.h"

namespace Vantor::UI {

// The panels the player came through, most recent on top, for the back action.
class PanelHistory {
 public:
  void Push(UIViewType type) { m_entries.push_back(type); }
  // The most recent entry, removed; the history must not be empty.
  UIViewType Pop();
  const UIViewType& Peek() const { return m_entries.back(); }
  std::size_t Count() const { return m_entries.size(); }
  bool Empty() const { return m_entries.empty(); }
  void Clear() { m_entries.clear(); }
  // Deletes every entry of that class, wherever it stands.
  void Remove(const UIViewType& type);

 private:
  std::vector<UIViewType> m_entries;
};

}  // namespace Vantor::UI
