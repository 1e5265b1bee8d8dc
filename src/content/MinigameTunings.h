#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "content/AMinigameTuning.h"
#include "content/MiniGameType.h"

namespace Vantor {

// The tuning records of the minigame kinds, by kind, as the configuration
// read them. Shared and immutable, so a copy of the configuration is cheap.
class MinigameTunings {
 public:
  void Set(MiniGameType type, std::shared_ptr<const AMinigameTuning> tuning) {
    m_tunings[type] = std::move(tuning);
  }
  const AMinigameTuning* Find(MiniGameType type) const {
    const auto it = m_tunings.find(type);
    return it == m_tunings.end() ? nullptr : it->second.get();
  }

  // The kind's record; its defaults when the configuration was made without
  // the kind (a record built by hand). Throws std::logic_error when the
  // record is of another type, a programming error.
  template <class Tuning>
  const Tuning& Get(MiniGameType type) const {
    const AMinigameTuning* found = Find(type);
    if (found == nullptr) {
      static const Tuning defaults;
      return defaults;
    }
    const auto* typed = dynamic_cast<const Tuning*>(found);
    if (typed == nullptr)
      throw std::logic_error("MinigameTunings - the tuning of kind " +
                             std::to_string(static_cast<int>(type)) + " is not of the type asked for");
    return *typed;
  }

 private:
  std::map<MiniGameType, std::shared_ptr<const AMinigameTuning>> m_tunings;
};

}  // namespace Vantor
