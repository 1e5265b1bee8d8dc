/*
 * Turns a stakeout step's JSON into a read-only record, checking the sub-kind, the picture and the
 * hours on the way.
 */
#include "minigames/extra_kinds/stakeout/StakeoutSettings.h"

#include "content/MinigameSettingsReader.h"

namespace Vantor {

const std::vector<std::string>& StakeoutSettings::SubKinds() {
  static const std::vector<std::string> subKinds = {"Day", "Night"};
  return subKinds;
}

std::shared_ptr<const StakeoutSettings> StakeoutSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({MinigameSettingsReader::kSubKindField, "suspect", "hours"});
  auto record = std::make_shared<StakeoutSettings>();
  record->subKind = MinigameSettingsReader::ReadSubKind(settings, SubKinds());
  MinigameSettingsReader::RequirePicture(settings, "suspect", record->suspect);
  settings.Read("hours", record->hours);
  // The bound is inclusive: 1 passes and 0 is refused under the field's name. There is no upper
  // limit.
  if (record->hours < 1) settings.Fail("hours", "must be at least 1");
  return record;
}

}  // namespace Vantor
