#include "minigames/snapface/SnapfaceSettings.h"

#include "content/MinigameSettingsReader.h"

namespace Vantor {

const std::vector<std::string>& SnapfaceSettings::SubKinds() {
  static const std::vector<std::string> subKinds = {"Face", "Weapon", "DNA", "Fingerprint"};
  return subKinds;
}

std::shared_ptr<const SnapfaceSettings> SnapfaceSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({MinigameSettingsReader::kSubKindField});
  auto record = std::make_shared<SnapfaceSettings>();
  record->subKind = MinigameSettingsReader::ReadSubKind(settings, SubKinds());
  return record;
}

}  // namespace Vantor
