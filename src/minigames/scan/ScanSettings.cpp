/*
 * Turns an authored Scan step into a record: unknown fields are refused first, then the sub-kind
 * is read against the same list that SubKinds hands out.
 */
#include "minigames/scan/ScanSettings.h"

#include "content/MinigameSettingsReader.h"

namespace Vantor {

const std::vector<std::string>& ScanSettings::SubKinds() {
  static const std::vector<std::string> subKinds = {"Fingerprint", "DNA", "Weapon"};
  return subKinds;
}

std::shared_ptr<const ScanSettings> ScanSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({MinigameSettingsReader::kSubKindField});
  auto record = std::make_shared<ScanSettings>();
  record->subKind = MinigameSettingsReader::ReadSubKind(settings, SubKinds());
  return record;
}

}  // namespace Vantor
