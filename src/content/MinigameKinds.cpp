/*
 * Holds the list of minigame kinds and answers lookups by name or by type value. The constructor
 * refuses null entries and clashes, so both lookups can stop at the first match and call through
 * the pointers unchecked. An unknown kind gives nullptr, which the caller has to test.
 */
#include "content/MinigameKinds.h"

#include <stdexcept>

namespace Vantor {

MinigameKinds::MinigameKinds(std::vector<const IMinigameContent*> kinds) : m_kinds(std::move(kinds)) {
  for (std::size_t i = 0; i < m_kinds.size(); ++i) {
    if (m_kinds[i] == nullptr) throw std::logic_error("MinigameKinds - a null kind");
    // Comparing only with earlier entries covers each pair once, and those entries have already
    // passed the null test.
    for (std::size_t j = 0; j < i; ++j) {
      // Content, counters and saved statistics name a kind by both: a second
      // kind on either would silently take the first one's steps.
      if (m_kinds[j]->Name() == m_kinds[i]->Name() || m_kinds[j]->Type() == m_kinds[i]->Type()) {
        throw std::logic_error("MinigameKinds - " + std::string(m_kinds[i]->Name()) +
                               " shares its name or type value with " + std::string(m_kinds[j]->Name()));
      }
    }
  }
}

const IMinigameContent* MinigameKinds::Find(std::string_view name) const {
  for (const IMinigameContent* kind : m_kinds) {
    if (kind->Name() == name) return kind;
  }
  return nullptr;
}

const IMinigameContent* MinigameKinds::Find(MiniGameType type) const {
  for (const IMinigameContent* kind : m_kinds) {
    if (kind->Type() == type) return kind;
  }
  return nullptr;
}

std::vector<std::string> MinigameKinds::TuningFields() const {
  std::vector<std::string> fields;
  for (const IMinigameContent* kind : m_kinds) {
    // The two iterators come from separate calls, so a kind must return a reference to one lasting
    // list.
    fields.insert(fields.end(), kind->TuningFields().begin(), kind->TuningFields().end());
  }
  return fields;
}

}  // namespace Vantor
