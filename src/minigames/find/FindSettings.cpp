/*
 * Checks a Find step's settings in order: unknown and missing fields first, then the weapon list,
 * then the indexes. The order matters because the limit for trueIndex comes from a weapon count
 * that has already passed its own check.
 */
#include "minigames/find/FindSettings.h"

#include <set>
#include <string>
#include <vector>

namespace Vantor {

std::shared_ptr<const FindSettings> FindSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({"weapons", "trueIndex", "evidenceTextureIndex"});
  for (const char* field : {"weapons", "trueIndex", "evidenceTextureIndex"}) settings.Require(field);
  auto record = std::make_shared<FindSettings>();
  settings.ReadPictureList("weapons", record->weapons);
  const int count = static_cast<int>(record->weapons.size());
  if (count < kMinWeapons || count > kMaxWeapons) {
    settings.Fail("weapons", "a find step needs " + std::to_string(kMinWeapons) + " to " +
                                 std::to_string(kMaxWeapons) + " weapons, found " + std::to_string(count));
  }
  // The same picture twice would be two right answers, or a right answer that loses.
  if (std::set<std::string>(record->weapons.begin(), record->weapons.end()).size() != record->weapons.size())
    settings.Fail("weapons", "every weapon must be a different picture");
  // The upper limit follows the list just read: three weapons allow 0 to 2.
  settings.Read("trueIndex", record->trueIndex, 0, count - 1);
  settings.Read("evidenceTextureIndex", record->evidenceTextureIndex, 0, 63);
  return record;
}

}  // namespace Vantor
