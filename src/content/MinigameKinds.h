#pragma once

#include <string_view>
#include <vector>

#include "content/IMinigameContent.h"

namespace Vantor {

// The minigame kinds content may use, as the game registers them (the
// generated list of src/minigames/*/). The kinds are not owned and outlive
// the list.
class MinigameKinds {
 public:
  MinigameKinds() = default;
  // Throws std::logic_error when two kinds share a name or a MiniGameType.
  explicit MinigameKinds(std::vector<const IMinigameContent*> kinds);

  const IMinigameContent* Find(std::string_view name) const;
  const IMinigameContent* Find(MiniGameType type) const;
  const std::vector<const IMinigameContent*>& All() const { return m_kinds; }
  // Every field the kinds own in the configuration's game section.
  std::vector<std::string> TuningFields() const;

 private:
  std::vector<const IMinigameContent*> m_kinds;
};

}  // namespace Vantor
