/*
 * Turns the authored content of a photo step into a PhotoSettings record and checks it on the way.
 * Read handles the list as a whole, its length and the uniqueness of snapshot indices, and
 * ReadEvidence handles one entry.
 */
#include "minigames/photo/PhotoSettings.h"

#include <set>
#include <string>

namespace Vantor {

namespace {

PhotoSettings::Evidence ReadEvidence(const ContentReader& entry) {
  // A misspelt field is refused instead of silently leaving its default in place. Fields that are
  // not required keep the defaults from the struct.
  entry.RejectUnknown({"picture", "position", "scale", "rotation", "radius", "index", "order"});
  entry.Require("picture");
  entry.Require("position");
  entry.Require("index");
  PhotoSettings::Evidence evidence;
  entry.ReadPicture("picture", evidence.picture);
  entry.Read("position", evidence.position);
  entry.Read("scale", evidence.scale, 0.1f, 10.0f);
  entry.Read("rotation", evidence.rotation);
  entry.Read("radius", evidence.radius, 0.1f, 5.0f);
  entry.Read("index", evidence.index, 0, 63);
  entry.Read("order", evidence.order);
  return evidence;
}

}  // namespace

std::shared_ptr<const PhotoSettings> PhotoSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({"evidences"});
  settings.Require("evidences");
  auto record = std::make_shared<PhotoSettings>();
  const std::vector<ContentReader> entries = settings.ObjectList("evidences");
  if (entries.empty() || static_cast<int>(entries.size()) > kMaxEvidences) {
    settings.Fail("evidences", "a photo step needs 1 to " + std::to_string(kMaxEvidences) +
                                   " pieces of evidence, found " + std::to_string(entries.size()));
  }
  std::set<int> indices;
  for (const ContentReader& entry : entries) {
    // Stored before the check, so the index can be read from back(); insert reports false for a
    // duplicate, as when two entries both use index 3.
    record->evidences.push_back(ReadEvidence(entry));
    // Two pieces in one picture: the second photo would wipe out the first.
    if (!indices.insert(record->evidences.back().index).second)
      entry.Fail("index", "another piece of this step already uses snapshot " +
                              std::to_string(record->evidences.back().index));
  }
  return record;
}

}  // namespace Vantor
