/*
 * Turns an authored Choice step into a shared ChoiceSettings record, refusing any field name
 * outside the four it knows.
 */
#include "minigames/choice/ChoiceSettings.h"

#include "content/MinigameSettingsReader.h"

namespace Vantor {

std::shared_ptr<const ChoiceSettings> ChoiceSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({"realData", "realSuspect", "fakeData", "fakeSuspects"});
  auto record = std::make_shared<ChoiceSettings>();
  MinigameSettingsReader::RequirePicture(settings, "realData", record->realData);
  MinigameSettingsReader::RequirePicture(settings, "realSuspect", record->realSuspect);
  // Decoys and their suspects pair up by index, so both lists are read with the same count of 3.
  MinigameSettingsReader::RequirePictures(settings, "fakeData", kDecoyCount, record->fakeData);
  MinigameSettingsReader::RequirePictures(settings, "fakeSuspects", kDecoyCount, record->fakeSuspects);
  return record;
}

}  // namespace Vantor
