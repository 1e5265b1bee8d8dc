#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/AMinigameTuning.h"
#include "content/ContentReader.h"
#include "content/MiniGameType.h"

namespace Vantor {

// What the content loading needs to know of a minigame kind. The kinds live
// above the content (src/minigames/<kind>/), so loading is handed them as a
// MinigameKinds list instead of naming them.
class IMinigameContent {
 public:
  virtual ~IMinigameContent() = default;

  virtual MiniGameType Type() const = 0;
  // The name in case files and missions, the counter key and analytics name.
  virtual std::string_view Name() const = 0;
  // The accepted values of the settings' "type" field; empty when the kind has
  // no sub-kinds.
  virtual const std::vector<std::string>& SubKinds() const = 0;

  // Reads (and so validates) one step's "settings" object. Throws ContentError
  // naming the file and field on anything the kind cannot play with.
  virtual std::shared_ptr<const AMinigameSettings> ReadSettings(const ContentReader& settings) const = 0;

  // The fields the kind owns in the configuration's game section.
  virtual const std::vector<std::string>& TuningFields() const = 0;
  // Reads them from that section (absent fields keep their defaults); null for
  // a kind without tuning. Throws ContentError.
  virtual std::shared_ptr<const AMinigameTuning> ReadTuning(const ContentReader& game) const = 0;

  // "Scan" or "Scan_DNA": what a played step of this kind reports.
  std::string TypeString(std::string_view subKind) const {
    std::string key(Name());
    if (!subKind.empty()) key += "_" + std::string(subKind);
    return key;
  }
};

}  // namespace Vantor
