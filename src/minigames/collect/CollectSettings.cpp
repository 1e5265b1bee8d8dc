/*
 * Turns the authored fields of a Collect step into a read-only record, checking them on the way.
 * Read takes the backdrop first, then sends both object lists through ReadItems, which hands each
 * entry to ReadItem, so clues and decoys obey the same rules and differ only in how many are
 * allowed.
 */
#include "minigames/collect/CollectSettings.h"

#include <cmath>
#include <string>

#include "content/MinigameSettingsReader.h"

namespace Vantor {

namespace {

CollectSettings::Item ReadItem(const ContentReader& item) {
  item.RejectUnknown({"picture", "position", "rotation", "size"});
  CollectSettings::Item read;
  MinigameSettingsReader::RequirePicture(item, "picture", read.picture);
  item.Require("position");
  item.Read("position", read.position);
  // Outside the room the player could never see it, let alone tap it.
  if (std::fabs(read.position.x) > CollectSettings::kHalfWidth ||
      std::fabs(read.position.y) > CollectSettings::kHalfHeight) {
    // Only the object's centre is tested and the limits themselves pass: x = -2.8 is accepted, x =
    // -2.9 is not.
    item.Fail("position", "must lie in the room's view (x within 2.8, y within 5 of the step's place)");
  }
  item.Read("rotation", read.rotation, -360.0f, 360.0f);
  item.Read("size", read.size, CollectSettings::kMinSize, CollectSettings::kMaxSize);
  return read;
}

std::vector<CollectSettings::Item> ReadItems(const ContentReader& settings, const char* field, int min,
                                             int max) {
  std::vector<CollectSettings::Item> items;
  if (!settings.Has(field)) {
    // A missing list is an error only when at least one object is needed, so decoys may be left
    // out but clues may not.
    if (min > 0) settings.Require(field);
    return items;
  }
  for (const ContentReader& item : settings.ObjectList(field)) items.push_back(ReadItem(item));
  // Six clues fail with "needs 1 to 5 objects, found 6".
  const int count = static_cast<int>(items.size());
  if (count < min || count > max) {
    settings.Fail(field, "needs " + std::to_string(min) + " to " + std::to_string(max) + " objects, found " +
                             std::to_string(count));
  }
  return items;
}

}  // namespace

std::shared_ptr<const CollectSettings> CollectSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({"backdrop", "clues", "decoys"});
  auto record = std::make_shared<CollectSettings>();
  MinigameSettingsReader::RequirePicture(settings, "backdrop", record->backdrop);
  record->clues = ReadItems(settings, "clues", 1, kMaxClues);
  record->decoys = ReadItems(settings, "decoys", 0, kMaxDecoys);
  return record;
}

}  // namespace Vantor
