#pragma once

#include <memory>
#include <string>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"
#include "content/MiniGameType.h"

namespace Vantor {

// A scripted step only names the type string it reports (the daily missions
// count shipped type strings only).
class ScriptedSettings : public AMinigameSettings {
 public:
  std::string reportAs = "Scripted";

  static constexpr MiniGameType kType = static_cast<MiniGameType>(16);
  static constexpr const char* kName = "Scripted";

  static std::shared_ptr<const ScriptedSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
