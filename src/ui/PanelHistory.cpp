/*
 * Takes entries off the back history, from the top or by panel type.
 */
#include "ui/PanelHistory.h"

#include <algorithm>

namespace Vantor::UI {

UIViewType PanelHistory::Pop() {
  UIViewType top = m_entries.back();
  m_entries.pop_back();
  return top;
}

void PanelHistory::Remove(const UIViewType& type) { std::erase(m_entries, type); }

}  // namespace Vantor::UI
