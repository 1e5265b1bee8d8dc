/*
 * Turns a step's authored fields into a SnapfaceSettings record, checking them on the way. Read
 * rejects unknown fields first, then fills the record field by field; ReadActiveParts handles the
 * one list among them.
 */
#include "minigames/snapface/SnapfaceSettings.h"

#include "content/MinigameSettingsReader.h"

namespace Vantor {

namespace {

constexpr const char* kActiveParts = "activeParts";

// One flag per strip, or none at all (every strip known); a list of another
// length is a slip of the author's, not a wish.
std::vector<bool> ReadActiveParts(const ContentReader& settings) {
  // A missing field and an empty list both end as an empty vector, which stands for every strip
  // known.
  if (!settings.Has(kActiveParts)) return {};
  const nlohmann::json& list = settings.Node().at(kActiveParts);
  if (!list.is_array())
    settings.Fail(kActiveParts,
                  "expected a list of " + std::to_string(SnapfaceSettings::kStripCount) + " booleans");
  // Lengths 0 and 5 pass; a list of 4 is reported with both the expected and the found count.
  if (!list.empty() && list.size() != static_cast<std::size_t>(SnapfaceSettings::kStripCount)) {
    settings.Fail(kActiveParts, "expected " + std::to_string(SnapfaceSettings::kStripCount) +
                                    " entries (top to bottom), found " + std::to_string(list.size()));
  }
  std::vector<bool> parts;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_boolean())
      settings.Fail(std::string(kActiveParts) + "[" + std::to_string(i) + "]", "expected a boolean");
    parts.push_back(list[i].get<bool>());
  }
  return parts;
}

}  // namespace

// Same names and order as SnapfaceMinigameManager::SnapfaceType. The list is built on the first
// call and shared afterwards, so the returned reference stays valid.
const std::vector<std::string>& SnapfaceSettings::SubKinds() {
  static const std::vector<std::string> subKinds = {"Face", "Weapon", "DNA", "Fingerprint"};
  return subKinds;
}

std::shared_ptr<const SnapfaceSettings> SnapfaceSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({MinigameSettingsReader::kSubKindField, "targetSprite", kActiveParts,
                          "finalFaceSprite", "otherPartCount"});
  auto record = std::make_shared<SnapfaceSettings>();
  record->subKind = MinigameSettingsReader::ReadSubKind(settings, SubKinds());
  MinigameSettingsReader::RequirePicture(settings, "targetSprite", record->targetSprite);
  record->activeParts = ReadActiveParts(settings);
  settings.ReadPicture("finalFaceSprite", record->finalFaceSprite);
  // Accepts 1 to 9 decoys, so a ring is meant to hold at least one picture besides the target.
  settings.Read("otherPartCount", record->otherPartCount, 1, kMaxOtherPartCount);
  return record;
}

}  // namespace Vantor
