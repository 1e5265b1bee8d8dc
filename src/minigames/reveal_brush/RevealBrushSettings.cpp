#include "minigames/reveal_brush/RevealBrushSettings.h"

#include "content/MinigameSettingsReader.h"

namespace Vantor {

const std::vector<std::string>& RevealBrushSettings::SubKinds() {
  static const std::vector<std::string> subKinds = {"Fingerprint", "DNA"};
  return subKinds;
}

std::shared_ptr<const RevealBrushSettings> RevealBrushSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({MinigameSettingsReader::kSubKindField});
  auto record = std::make_shared<RevealBrushSettings>();
  record->subKind = MinigameSettingsReader::ReadSubKind(settings, SubKinds());
  return record;
}

}  // namespace Vantor
