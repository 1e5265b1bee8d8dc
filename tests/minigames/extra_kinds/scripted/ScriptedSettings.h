#pragma once

#include <memory>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"
#include "content/MiniGameType.h"

namespace Vantor {

// A scripted step has nothing to author.
class ScriptedSettings : public AMinigameSettings {
 public:
  static constexpr MiniGameType kType = static_cast<MiniGameType>(16);
  static constexpr const char* kName = "Scripted";

  static std::shared_ptr<const ScriptedSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
